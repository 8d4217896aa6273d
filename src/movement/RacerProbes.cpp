/*
 * Answers where the racer stands and what is near it through physics queries, keeping no state
 * between calls. The downward ray finds ground, the swept box finds walls ahead, and the capsule
 * overlap tests a place the racer might occupy.
 */
#include "movement/RacerProbes.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"

namespace hopline {

RacerProbes::Hit RacerProbes::NearestBelow(const platform::Transform& racer, float length, int layerMask) {
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(racer.position(), {0, -1, 0}, hit, length, layerMask)) return {};
    return {hit.collider, hit.distance};
}

platform::Collider* RacerProbes::Below(const platform::Transform& racer, float length, int layerMask) {
    return NearestBelow(racer, length, layerMask).collider;
}

platform::Collider* RacerProbes::WallAhead(const platform::Transform& racer, const glm::vec3& direction,
                                           float capsuleHeight, int layerMask) {
    if (glm::length(direction) <= 0) return nullptr;
    // For a capsule 1.8 high this reaches 0.72 up and down, leaving 0.18 clear at either end so
    // the floor underfoot is not taken for a wall.
    const glm::vec3 halfExtents(0, 0.4f * capsuleHeight, 0);
    platform::RaycastHit hit;
    if (!platform::Physics::BoxCast(racer.position(), halfExtents, glm::normalize(direction), hit, racer.rotation(),
                                    racer.localScale().x / 2 + 0.1f, layerMask))
        return nullptr;
    return hit.collider;
}

std::vector<platform::Collider*> RacerProbes::Overlapping(const glm::vec3& centre,
                                                          const platform::CapsuleCollider& coll) {
    // The distance from the centre to each end sphere's centre: 1.8 / 2 - 0.45 = 0.45. A capsule
    // shorter than its two radii gives 0 and is tested as a sphere.
    const float reach = std::max(0.0f, coll.height() / 2 - coll.radius());
    return platform::Physics::OverlapCapsule(centre + glm::vec3(0, reach, 0), centre - glm::vec3(0, reach, 0),
                                             coll.radius(),
                                             platform::LayerMask::Except(platform::Layers::IgnoreRaycast));
}

}  // namespace hopline
