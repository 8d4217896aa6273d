#include "course/SlidePlatform.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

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
    if (length <= 0) {
        platform::Log::Warning("slide '{}' starts where it ends; using its plain speed factor", name());
        return slideSpeedPower;
    }
    const float fraction = glm::clamp(glm::distance(finishPoint, playerPosition), 0.0f, length) / length;
    platform::Log::Info("{}", fraction);
    return fraction * slideSpeedPower * distancePower;
}

}  // namespace hopline
