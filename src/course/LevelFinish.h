#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

// The finish line's trigger volume: which way it counts as crossed, and where a looping course sends the racer.
class LevelFinish : public platform::Component {
public:
    bool isTeleportFinish = false;
    platform::Ref<platform::GameObject> teleportPosition;
    glm::vec3 teleportDirection{1, 0, 0};
    glm::vec3 finishDirection{1, 0, 0};

    glm::vec3 GetFinishDirection() const { return finishDirection; }
    bool IsTeleportFinish() const { return isTeleportFinish; }
    // The world position of teleportPosition; the line's own position when none is set.
    glm::vec3 GetTeleportPosition() const;
    glm::vec3 GetTeleportDirection() const { return teleportDirection; }
};

}  // namespace hopline
