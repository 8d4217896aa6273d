#pragma once
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Color.h"
#include "platform/ui/Rect.h"

namespace hopline::platform {

class Texture;

// One textured, tinted quad of the UI in canvas units (corners counter-clockwise from bottom-left).
struct UiQuad {
    std::array<glm::vec2, 4> corners;
    glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (bottom-left), u1, v1
    Color color{1};
    std::shared_ptr<Texture> texture;  // none: plain colour
    std::optional<Rect> clip;          // canvas-space scissor
};

// What the UI draws in a frame, in order (later quads on top). Graphics fill it; the renderer draws it.
class UiDrawList {
public:
    void Add(UiQuad quad);
    // Quads added while a clip is pushed are cut to it (nested clips intersect).
    void PushClip(const Rect& clip);
    void PopClip();
    const std::vector<UiQuad>& quads() const { return _quads; }
    void Clear();

private:
    std::vector<UiQuad> _quads;
    std::vector<Rect> _clips;
};

}  // namespace hopline::platform
