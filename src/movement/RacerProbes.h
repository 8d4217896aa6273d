#pragma once
#include <glm/vec3.hpp>
#include <vector>

namespace hopline::platform {
class CapsuleCollider;
class Collider;
class Transform;
}  // namespace hopline::platform

namespace hopline {

// The casts a racer uses to find out where it is, shared by the racer's state update and the simulated racer's.
class RacerProbes {
public:
    struct Hit {
        platform::Collider* collider = nullptr;  // none: nothing within the length
        float distance = 0;                      // below the racer's centre
    };

    // The nearest collider a ray from the racer's centre straight down meets within `length`, and how far down.
    // Boxes are met exactly, so a shorter ray would find this hit if its length passes the distance.
    static Hit NearestBelow(const platform::Transform& racer, float length, int layerMask);
    // The collider a ray from the racer's centre straight down meets within `length`, or none.
    static platform::Collider* Below(const platform::Transform& racer, float length, int layerMask);
    // The collider a vertical segment 0.8 of the capsule high meets when swept from the racer's centre along
    // `direction`, just past the racer's front (half its x scale plus 0.1), or none.
    static platform::Collider* WallAhead(const platform::Transform& racer, const glm::vec3& direction,
                                         float capsuleHeight, int layerMask);
    // Every collider the racer's capsule would overlap with its centre at `centre`, on every layer but the
    // ignore-raycast one, in the engine's order.
    static std::vector<platform::Collider*> Overlapping(const glm::vec3& centre, const platform::CapsuleCollider& coll);
};

}  // namespace hopline
