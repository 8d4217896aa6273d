/*
 * Works out a slide's speed factor from where a racer enters, and predicts a run for authoring.
 * GetEnterPosition answers through both its return value and simulationEnabled, and
 * CalculateJumpPath relies on that flag.
 */
#include "course/SlidePlatform.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "course/GadgetPathSimulation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace hopline {

float SlidePlatform::GetSlidePower(const glm::vec3& playerPosition) const {
    if (!useDistancePower) return slideSpeedPower;
    auto* start = distanceStartTransform.Get();
    auto* finish = distanceFinishTransform.Get();
    if (!start || !finish) {
        platform::Log::Warning("slide '{}' has no distance points; using its plain speed factor", name());
        return slideSpeedPower;
    }
    const glm::vec3 finishPoint = finish->transform()->position();
    const float length = glm::distance(start->transform()->position(), finishPoint);
    // Keeps the division below from dividing by zero.
    if (length <= 0) {
        platform::Log::Warning("slide '{}' starts where it ends; using its plain speed factor", name());
        return slideSpeedPower;
    }
    // The straight-line distance to the end is capped at the slide's length, so a racer beyond the
    // start gets no extra. With length 10, 4 units left, slideSpeedPower 1.5 and distancePower 2,
    // the result is 0.4 × 1.5 × 2 = 1.2.
    const float fraction = glm::clamp(glm::distance(finishPoint, playerPosition), 0.0f, length) / length;
    platform::Log::Info("{}", fraction);
    return fraction * slideSpeedPower * distancePower;
}

glm::vec3 SlidePlatform::GetEnterPosition() {
    // Cleared first, so that the early returns report failure.
    simulationEnabled = false;
    auto* start = distanceStartTransform.Get();
    auto* finish = distanceFinishTransform.Get();
    if (!start || !finish) return {0, 0, 0};
    const glm::vec3 from = start->transform()->position();
    const glm::vec3 above = from + (finish->transform()->position() - from) * enterRange + glm::vec3(0, 1, 0);
    // Long enough to reach the surface one unit below the raised point, with room for a slanted top.
    constexpr float reach = 2.0f;
    // The first collider met must carry a SlidePlatform; something else lying on top counts as no
    // entry.
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(above, {0, -1, 0}, hit, reach) || !hit.collider ||
        !hit.collider->GetComponent<SlidePlatform>())
        return {0, 0, 0};
    simulationEnabled = true;
    return hit.point;
}

void SlidePlatform::CalculateJumpPath() {
    GadgetPathSimulation* simulation = GadgetPathSimulation::For("slide");
    const glm::vec3 enter = GetEnterPosition();
    if (!simulation) return;
    // The flag is tested rather than the point, since (0, 0, 0) can also be a real position.
    if (!simulationEnabled) {
        platform::Log::Warning("slide '{}' has no entry point on its top; its path is kept", name());
        return;
    }
    jumpPath = simulation->SliderSimulation(enter, *this);
    simulation->ResetPlayer();
}

}  // namespace hopline
