#include "platform/render/LabelStack.h"

#include <algorithm>
#include <numeric>

namespace hopline::platform {
namespace {

Rect Raised(const Rect& box, float lift) { return {box.min + glm::vec2(0, lift), box.max + glm::vec2(0, lift)}; }

// How far `box` must rise to clear every placed box; raising it past one box may bring it onto another, so the
// search runs until a height is free.
float FreeLift(const Rect& box, const std::vector<Rect>& placed, float gap) {
    float lift = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : placed) {
            if (!LabelStack::Overlap(Raised(box, lift), other)) continue;
            lift = other.max.y + gap - box.min.y;
            moved = true;
        }
    }
    return lift;
}

}  // namespace

bool LabelStack::Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::vector<float> LabelStack::Lift(const std::vector<Rect>& boxes, float gap) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return boxes[a].min.y < boxes[b].min.y; });
    std::vector<float> lifts(boxes.size(), 0.0f);
    std::vector<Rect> placed;
    for (std::size_t i : order) {
        lifts[i] = FreeLift(boxes[i], placed, gap);
        placed.push_back(Raised(boxes[i], lifts[i]));
    }
    return lifts;
}

}  // namespace hopline::platform
