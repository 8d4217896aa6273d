#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace hopline {

// A trigger volume that points a racer entering it the set way.
class DirectionCheck : public platform::Component {
public:
    glm::vec3 MoveDirection{1, 0, 0};
};

}  // namespace hopline
