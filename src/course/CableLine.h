#pragma once
#include <glm/vec3.hpp>

namespace hopline {

// The straight line a zipline or a ladder carries a racer along, between its two end points.
class CableLine {
public:
    // The projection of target onto the line through the ends, both flattened to z = 0, placed from the start's
    // real position and not clamped to the ends.
    static glm::vec3 ClosestPoint(const glm::vec3& start, const glm::vec3& finish, const glm::vec3& target);
    static glm::vec3 Flat(glm::vec3 position) {
        position.z = 0;
        return position;
    }
};

}  // namespace hopline
