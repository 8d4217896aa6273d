/*
 * Sums from the second point on, so lists of none or one skip the loop.
 */
#include "platform/nav/PathLength.h"

namespace hopline::platform {

float PathLength(const std::vector<glm::vec3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

}  // namespace hopline::platform
