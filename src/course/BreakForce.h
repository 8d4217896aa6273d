#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace hopline {

// A trigger volume that kicks a racer's velocity, whatever its mass.
class BreakForce : public platform::Component {
public:
    float breakPower = 0;
    glm::vec3 breakDirection{0};

    glm::vec3 GetBreakDirection() const { return breakDirection * breakPower; }
};

}  // namespace hopline
