/*
 * Collects the quads of a UI frame in drawing order and works out which rows of the canvas they
 * leave uncovered. Clips form a stack whose top is already the intersection of those beneath it,
 * so Add copies just that one into the quad. OpenBand reads the finished list, so it belongs after
 * the last Add.
 */
#include "platform/render/UiDrawList.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace hopline::platform {
namespace {

// A quad that paints every pixel it covers in one opaque colour, straight across the canvas.
bool HidesRowsBelow(const UiQuad& q, float canvasWidth) {
    // The test may miss a quad that does hide its rows, which only leaves the open band larger
    // than it could be.
    const auto& c = q.corners;
    const bool plain = !q.texture || q.texture == Texture::White();
    const bool upright = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
    return plain && !q.clip && q.color.a >= 1 && upright && c[0].x <= 0 && c[1].x >= canvasWidth && c[2].y > c[0].y;
}

}  // namespace

std::array<glm::vec2, 4> QuadCorners(const Rect& local, const glm::mat4& toCanvas) {
    auto map = [&toCanvas](float x, float y) { return glm::vec2(toCanvas * glm::vec4(x, y, 0, 1)); };
    return {map(local.min.x, local.min.y), map(local.max.x, local.min.y), map(local.max.x, local.max.y),
            map(local.min.x, local.max.y)};
}

void UiDrawList::Add(UiQuad quad) {
    // Replaces a clip the quad brought along; with no clip pushed, the quad keeps its own.
    if (!_clips.empty()) quad.clip = _clips.back();
    _quads.push_back(std::move(quad));
}

void UiDrawList::PushClip(const Rect& clip) {
    Rect cut = clip;
    if (!_clips.empty()) {
        const Rect& outer = _clips.back();
        cut.min = glm::max(cut.min, outer.min);
        // Clips that do not overlap end as an empty rectangle at cut.min instead of one with max
        // below min.
        cut.max = glm::max(glm::min(cut.max, outer.max), cut.min);
    }
    _clips.push_back(cut);
}

void UiDrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

Rect UiDrawList::OpenBand() const {
    Rect band{{0, 0}, canvasSize};
    // A quad may close the band only after another has shrunk it to meet it, so the quads are gone over again.
    for (bool shrunk = true; shrunk && band.min.y < band.max.y;) {
        shrunk = false;
        for (const UiQuad& q : _quads) {
            if (!HidesRowsBelow(q, canvasSize.x)) continue;
            const float low = q.corners[0].y;
            const float high = q.corners[2].y;
            if (low <= band.min.y && high > band.min.y) {
                band.min.y = high;
                shrunk = true;
            }
            if (high >= band.max.y && low < band.max.y) {
                band.max.y = low;
                shrunk = true;
            }
        }
    }
    // A quad over the full height moves both edges past each other; this turns the result into an
    // empty band.
    band.max.y = std::max(band.max.y, band.min.y);
    return band;
}

void UiDrawList::Clear() {
    _quads.clear();
    _clips.clear();
}

}  // namespace hopline::platform
