/*
 * Projects a point onto a line by its dot product with the unit direction.
 */
#include "course/CableLine.h"

#include <glm/geometric.hpp>

namespace hopline {

glm::vec3 CableLine::ClosestPoint(const glm::vec3& start, const glm::vec3& finish, const glm::vec3& target) {
    const glm::vec3 a = Flat(finish) - Flat(start);
    const glm::vec3 b = Flat(target) - Flat(start);
    // Coinciding flattened ends give no direction to normalize.
    if (glm::length(a) <= 0) return start;
    const glm::vec3 along = glm::normalize(a);
    return start + along * glm::dot(along, b);
}

}  // namespace hopline
