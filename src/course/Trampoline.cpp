#include "course/Trampoline.h"

namespace hopline {

glm::vec3 Trampoline::GetMoveDirection() const {
    return jumpDirection.x >= 0 ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
}

}  // namespace hopline
