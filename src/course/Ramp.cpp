#include "course/Ramp.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/scene/Transform.h"

namespace hopline {

// Only the x part drives the body, so the forward speed is kept; the rise tilts the model and the probes.
void Ramp::Awake() {
    float a = transform()->localEulerAngles().z;
    if (a > 180.0f) a -= 360.0f;
    rampDirection = {a > 0 ? 1.0f : -1.0f, std::fabs(std::tan(glm::radians(std::fabs(a)))), 0.0f};
}

}  // namespace hopline
