/*
 * Derives a ride's geometry from two end points, each falling back to the zipline's own position
 * when its object is missing.
 */
#include "course/Zipline.h"

#include <glm/geometric.hpp>

#include "course/CableLine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace hopline {
namespace {

// The run speed the author's ride-time estimate assumes.
constexpr float kAuthoringRunSpeed = 9.5f;

}  // namespace

glm::vec3 Zipline::StartPoint() const {
    auto* start = startPosition.Get();
    return start ? start->transform()->position() : transform()->position();
}

glm::vec3 Zipline::GetFinishPosition() const {
    auto* finish = finishPosition.Get();
    return finish ? finish->transform()->position() : transform()->position();
}

glm::vec3 Zipline::GetZiplineDirection() const {
    const glm::vec3 d = GetFinishPosition() - StartPoint();
    // Normalizing a zero vector would divide by zero; coinciding ends, as when neither object is
    // set, give a zero direction.
    if (glm::length(d) <= 0) return {0, 0, 0};
    glm::vec3 unit = glm::normalize(d);
    // Flattened after normalizing, so the result can be shorter than 1: an offset of (3, 0, 4)
    // gives (0.6, 0, 0).
    unit.z = 0;
    return unit;
}

glm::vec3 Zipline::GetClosestPoint(const glm::vec3& target) const {
    return CableLine::ClosestPoint(StartPoint(), GetFinishPosition(), target);
}

glm::vec3 Zipline::GetMoveAxisPosition(glm::vec3 position) const { return CableLine::Flat(position); }

float Zipline::CalculateFullTime() const {
    // A cable 19 units long at multiplier 1 gives 19 / 9.5 = 2.
    const float time = glm::length(GetFinishPosition() - StartPoint()) / (speedMultiplier * kAuthoringRunSpeed);
    platform::Log::Info("zipline ride time: {}", time);
    return time;
}

}  // namespace hopline
