#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

// A trigger volume that moves a racer elsewhere and gives it a new running direction; its speed is kept. The racer
// reads these settings when it enters.
class Teleport : public platform::Component {
public:
    platform::Ref<platform::GameObject> teleportPosition;
    glm::vec3 exitDirection{1, 0, 0};
};

}  // namespace hopline
