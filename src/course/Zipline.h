#pragma once
#include <glm/vec3.hpp>

#include "course/PlatformBase.h"
#include "platform/scene/Ref.h"

namespace hopline {

// A cable a racer hooks on to and rides from its start to its finish point.
class Zipline : public PlatformBase {
public:
    platform::Ref<platform::GameObject> startPosition;
    platform::Ref<platform::GameObject> finishPosition;
    // The ride speed as a multiple of the racer's run speed.
    float speedMultiplier = 1;

    // The unit vector from start to finish with its z then set to 0.
    glm::vec3 GetZiplineDirection() const;
    glm::vec3 GetFinishPosition() const;
    float GetZiplineMultiplier() const { return speedMultiplier; }
    glm::vec3 GetClosestPoint(const glm::vec3& target) const;
    glm::vec3 GetMoveAxisPosition(glm::vec3 position) const;
    // The ride time at a run speed of 9.5, logged for the course author.
    float CalculateFullTime() const;

private:
    glm::vec3 StartPoint() const;
};

}  // namespace hopline
