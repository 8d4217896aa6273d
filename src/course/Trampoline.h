#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "course/PlatformBase.h"

namespace hopline {

// A box trigger that launches a racer entering it along jumpDirection.
class Trampoline : public PlatformBase {
public:
    int jumpPower = 0;
    // Predicted flight paths, an authoring aid filled by the course tool.
    std::vector<std::vector<glm::vec3>> paths;
    glm::vec3 jumpDirection{0, 1, 0};

    // The launch impulse.
    glm::vec3 GetJumpDirection() const { return jumpDirection * static_cast<float>(jumpPower); }
    // Pure +x or -x: the running direction of a racer launched without forward drive.
    glm::vec3 GetMoveDirection() const;
    // Authoring aid: the simulated flights from three points across the top of the box, its middle and its ends.
    void CalculatePaths();
    void ResetPath() { paths.clear(); }
};

}  // namespace hopline
