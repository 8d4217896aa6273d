#pragma once
#include <glm/vec3.hpp>

namespace hopline {

// A critically damped approach of current towards target within about smoothTime seconds. velocity carries the
// motion from one call to the next; the result never overshoots the target.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime);

}  // namespace hopline
