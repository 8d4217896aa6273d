#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace hopline {

// The common base of the course elements a racer rides on or is thrown by.
class PlatformBase : public platform::Component {
public:
    // The element throws the racer without forward drive.
    bool disabledXVelocity = false;
    // The running direction a racer gets when it leaves or uses the element.
    glm::vec3 exitDirection{1, 0, 0};

    glm::vec3 GetExitDirection() const { return exitDirection; }
};

}  // namespace hopline
