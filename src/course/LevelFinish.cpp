/*
 * Resolves where the line sends a racer at call time, so a moved target is followed.
 */
#include "course/LevelFinish.h"

#include "platform/scene/GameObject.h"

namespace hopline {

glm::vec3 LevelFinish::GetTeleportPosition() const {
    if (auto* target = teleportPosition.Get()) return target->transform()->position();
    return transform()->position();
}

}  // namespace hopline
