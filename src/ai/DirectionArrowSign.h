#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "course/ArrowDirection.h"

namespace hopline::platform {
class GameObject;
class Material;
}  // namespace hopline::platform

namespace hopline {

// The drawn shape of an arrow sign: a shaft and a head in the course plane, turned to its direction (counted
// counter-clockwise from the running direction +x), in the colour its course copy drew.
class DirectionArrowSign {
public:
    static void Build(platform::GameObject& arrow, ArrowDirection direction,
                      const std::shared_ptr<platform::Material>& material);
    // The colour of each colour set: green, blue, red.
    static glm::vec4 Colour(int set);
};

}  // namespace hopline
