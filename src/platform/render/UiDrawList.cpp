#include "platform/render/UiDrawList.h"

#include <algorithm>

namespace hopline::platform {

std::array<glm::vec2, 4> QuadCorners(const Rect& local, const glm::mat4& toCanvas) {
    auto map = [&toCanvas](float x, float y) { return glm::vec2(toCanvas * glm::vec4(x, y, 0, 1)); };
    return {map(local.min.x, local.min.y), map(local.max.x, local.min.y), map(local.max.x, local.max.y),
            map(local.min.x, local.max.y)};
}

void UiDrawList::Add(UiQuad quad) {
    if (!_clips.empty()) quad.clip = _clips.back();
    _quads.push_back(std::move(quad));
}

void UiDrawList::PushClip(const Rect& clip) {
    Rect cut = clip;
    if (!_clips.empty()) {
        const Rect& outer = _clips.back();
        cut.min = glm::max(cut.min, outer.min);
        cut.max = glm::max(glm::min(cut.max, outer.max), cut.min);
    }
    _clips.push_back(cut);
}

void UiDrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void UiDrawList::Clear() {
    _quads.clear();
    _clips.clear();
}

}  // namespace hopline::platform
