/*
 * Walks the path's segments and drops coins at even steps, carrying the remainder over each
 * corner.
 */
#include "CoinLayout.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "course/CourseDefinition.h"

namespace hopline {

std::vector<glm::vec3> CoinsAlong(const CourseCoinPath& path) {
    std::vector<glm::vec3> coins;
    // A spacing the loader let through as 0 still ends the walk.
    const float spacing = std::max(path.coinDisance, 0.1f);
    float left = 0;
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        const glm::vec3 a = path.points[i - 1], b = path.points[i];
        const float length = glm::distance(a, b);
        // With spacing 1 and segments of 2.5, coins fall at 0, 1 and 2; `left` is then 3 - 2.5 =
        // 0.5 into the next.
        for (; left <= length; left += spacing) coins.push_back(length > 0 ? a + (b - a) * (left / length) : a);
        left -= length;
    }
    if (!path.points.empty() && coins.empty()) coins.push_back(path.points.front());
    return coins;
}

}  // namespace hopline
