/*
 * Answers questions about the climbing line by reading its two end objects afresh on every call,
 * so moving an end moves the line.
 */
#include "course/LadderPlatform.h"

#include <glm/geometric.hpp>

#include "course/CableLine.h"
#include "platform/scene/GameObject.h"

namespace hopline {

// An end without an object falls back to the ladder's own position.
glm::vec3 LadderPlatform::Point(const platform::Ref<platform::GameObject>& end) const {
    auto* object = end.Get();
    return object ? object->transform()->position() : transform()->position();
}

glm::vec3 LadderPlatform::GetLadderDirection() const {
    const glm::vec3 d = Point(finishPosition) - Point(startPosition);
    // With both ends missing the points coincide and cannot be normalized, so the ladder points
    // straight up.
    return glm::length(d) > 0 ? glm::normalize(d) : glm::vec3(0, 1, 0);
}

glm::vec3 LadderPlatform::GetClosestPoint(const glm::vec3& target) const {
    return CableLine::ClosestPoint(Point(startPosition), Point(finishPosition), target);
}

glm::vec3 LadderPlatform::GetMoveAxisPosition(glm::vec3 position) const { return CableLine::Flat(position); }

}  // namespace hopline
