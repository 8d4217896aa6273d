#pragma once
#include <glm/vec3.hpp>

#include "course/PlatformBase.h"

namespace hopline {

// The grab bar that hangs from a swing's rotator. The rotator and its motion are still to come: for now the bar
// only holds its settings.
class Swing : public PlatformBase {
public:
    // The impulse a racer gets when it jumps off.
    glm::vec3 exitForce{0};
    // The downward force on the racer from the jump off until it lands.
    float exitGravity = 0;

    // Switches the rotator on.
    void StartSwing() {}
    glm::vec3 GetExitForce() const { return exitForce; }
    float GetExitGravity() const { return exitGravity; }
};

}  // namespace hopline
