#pragma once
#include <glm/vec3.hpp>

#include "course/PlatformBase.h"
#include "platform/scene/Ref.h"

namespace hopline {

// A straight line from a bottom to a top point that a racer climbs.
class LadderPlatform : public PlatformBase {
public:
    platform::Ref<platform::GameObject> startPosition;
    platform::Ref<platform::GameObject> finishPosition;
    // The climbing speed as a multiple of the racer's run speed.
    float ladderMultiplier = 1;

    // The unit vector from the bottom point to the top point.
    glm::vec3 GetLadderDirection() const;
    float GetLadderMultiplier() const { return ladderMultiplier; }
    glm::vec3 GetClosestPoint(const glm::vec3& target) const;
    glm::vec3 GetMoveAxisPosition(glm::vec3 position) const;

private:
    glm::vec3 Point(const platform::Ref<platform::GameObject>& end) const;
};

}  // namespace hopline
