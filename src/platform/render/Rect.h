/*
 * A plain value of two corners that nothing puts in order: a max below min gives a negative size
 * and contains no point.
 */
#pragma once
#include <glm/glm.hpp>

namespace hopline::platform {

// An axis-aligned rectangle, y up.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    static Rect FromPositionSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Points on the edges count as inside, while LabelStack::Overlap treats boxes that only touch
    // as apart.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

}  // namespace hopline::platform
