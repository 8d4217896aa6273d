/*
 * Estimates running time as horizontal distance divided by speedMultiplier times RunSpeed: 19
 * units at multiplier 1 take 2 s. The multiplier must not be zero; a missing end point gives 0
 * without logging.
 */
#include "ai/DistanceHelper.h"

#include <glm/geometric.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace hopline {

float DistanceHelper::CalculateMoveTime() const {
    const platform::GameObject* start = startPosition.Get();
    const platform::GameObject* finish = finishPosition.Get();
    if (!start || !finish) return 0;
    glm::vec3 d = finish->transform()->position() - start->transform()->position();
    d.y = 0;
    const float seconds = glm::length(d) / (speedMultiplier * RunSpeed);
    platform::Log::Info("{}", seconds);
    return seconds;
}

}  // namespace hopline
