#pragma once
#include <glm/vec3.hpp>

#include "course/PlatformBase.h"

namespace hopline {

// A solid slope: a racer touching it runs along it.
class Ramp : public PlatformBase {
public:
    // Worked out on creation from the ramp's z angle.
    glm::vec3 rampDirection{1, 0, 0};

    void Awake() override;
    glm::vec3 GetRampDirection() const { return rampDirection; }
};

}  // namespace hopline
