#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "course/PlatformBase.h"
#include "course/PoleType.h"

namespace hopline {

// A vertical post a racer grips and slides down to the ground. After a jump off it the racer runs along the exit
// direction, without forward drive until it lands when disabledXVelocity is set.
class PolePlatform : public PlatformBase {
public:
    PoleType poleType = PoleType::Fire;
    // The downward force while sliding.
    float downGravity = 0;
    // The impulse of a jump off the pole.
    glm::vec3 exitForce{0};
    float jumpRange = 0.5f;
    std::vector<glm::vec3> jumpPath;

    glm::vec3 GetExitForce() const { return exitForce; }
    float GetPoleSpeedMultiplier() const { return downGravity; }

    // Authoring aids: the pole's foot and top, the point `jumpRange` of the way up, and the simulated flight of a
    // racer jumping off there.
    glm::vec3 GetStartPosition() const;
    glm::vec3 GetFinishPosition() const;
    glm::vec3 GetJumpPosition() const;
    void CalculateJumpPath();
    void ResetPath() { jumpPath.clear(); }
};

}  // namespace hopline
