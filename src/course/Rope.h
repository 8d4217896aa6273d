#pragma once
#include <glm/vec3.hpp>

#include "course/PlatformBase.h"

namespace hopline {

class Controller;

// One segment of a hanging rope. The chain and the climb are still to come: for now a rope is one segment.
class Rope : public PlatformBase {
public:
    // The impulse given when letting go.
    glm::vec3 exitForce{0};
    // The climbing speed as a multiple of the racer's run speed.
    float ropeMultiplier = 1;

    // The segment nearest to the racer.
    Rope* GetClosestRope(Controller* /*racer*/) { return this; }
};

}  // namespace hopline
