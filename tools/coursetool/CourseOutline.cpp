/*
 * Reduces a course box to the four corners of its side view and measures that outline against
 * another one or against a polyline. The constructor turns the corners and stores them in order
 * around the face; the measuring methods only read them. Neighbouring corners form an edge, with
 * the last joined to the first, so the order must be kept.
 */
#include "CourseOutline.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "course/CourseDefinition.h"
#include "platform/scene/Transform.h"

namespace hopline {
namespace {

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // The clamp holds the nearest point within the segment: for p (5, 0), a (0, 0), b (2, 0), t is
    // 10 / 4 = 2.5, held to 1, and the distance is 3. A segment of no length is measured as the
    // point a.
    const float t = lengthSquared > 0 ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a), d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // Segments on one line give only zeros and do not count as crossing; DistanceTo still finds
    // them through the distances of their ends.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Expects the corners counter-clockwise; a point on an edge counts as inside.
bool Inside(const std::array<glm::vec2, 4>& corners, glm::vec2 p) {
    for (std::size_t i = 0; i < 4; ++i)
        if (Cross(corners[(i + 1) % 4] - corners[i], p - corners[i]) < 0) return false;
    return true;
}

// The corners' spread along an axis.
std::pair<float, float> Project(const std::array<glm::vec2, 4>& corners, glm::vec2 axis) {
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const glm::vec2& c : corners) {
        low = std::min(low, glm::dot(c, axis));
        high = std::max(high, glm::dot(c, axis));
    }
    return {low, high};
}

}  // namespace

CourseOutline::CourseOutline(const CourseBox& box) {
    const glm::quat turn = platform::QuaternionFromEuler(box.rotation);
    const glm::vec2 half(box.size.x / 2, box.size.y / 2);
    const std::array<glm::vec2, 4> local{{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3 corner = box.position + turn * glm::vec3(local[i], 0);
        _corners[i] = {corner.x, corner.y};
    }
}

// Separating axes: the smallest overlap of the two rectangles along their four edge normals.
float CourseOutline::Overlap(const CourseOutline& other) const {
    float depth = std::numeric_limits<float>::max();
    for (const auto* outline : {this, &other}) {
        // Opposite edges are parallel, so two neighbouring edges give all the axes of a rectangle.
        for (std::size_t i = 0; i < 2; ++i) {
            const glm::vec2 edge = outline->_corners[i + 1] - outline->_corners[i];
            if (glm::length(edge) <= 0) return 0;
            const glm::vec2 axis = glm::normalize(glm::vec2(-edge.y, edge.x));
            const auto [aLow, aHigh] = Project(_corners, axis);
            const auto [bLow, bHigh] = Project(other._corners, axis);
            // Spans 0 to 4 and 3 to 6 overlap by 4 - 3 = 1; spans 0 to 1 and 3 to 4 give 1 - 3 =
            // -2, a gap, which the minimum keeps.
            depth = std::min(depth, std::min(aHigh, bHigh) - std::max(aLow, bLow));
        }
    }
    return depth;
}

float CourseOutline::DistanceTo(const std::vector<glm::vec3>& polyline) const {
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < polyline.size(); ++i) {
        // The last point is paired with itself, so a polyline of one point is measured too. An
        // empty one returns the largest float.
        const glm::vec2 a(polyline[i]), b(polyline[i + 1 < polyline.size() ? i + 1 : i]);
        if (Inside(_corners, a)) return 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const glm::vec2 c = _corners[k], d = _corners[(k + 1) % 4];
            if (SegmentsCross(a, b, c, d)) return 0;
            best = std::min({best, SegmentDistance(c, a, b), SegmentDistance(a, c, d), SegmentDistance(b, c, d)});
        }
    }
    return best;
}

}  // namespace hopline
