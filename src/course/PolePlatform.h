#pragma once
#include <glm/vec3.hpp>

#include "course/PlatformBase.h"
#include "course/PoleType.h"

namespace hopline {

// A vertical post a racer grips and slides down. The slide is still to come: for now the pole only holds its
// settings.
class PolePlatform : public PlatformBase {
public:
    PoleType poleType = PoleType::Fire;
    // The downward force while sliding.
    float downGravity = 0;
    // The impulse of a jump off the pole.
    glm::vec3 exitForce{0};

    glm::vec3 GetExitForce() const { return exitForce; }
    float GetPoleSpeedMultiplier() const { return downGravity; }
};

}  // namespace hopline
