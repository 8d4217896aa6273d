#pragma once
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Rect.h"

namespace hopline::platform {

class Texture;

// One textured, tinted quad of the UI in canvas units (corners counter-clockwise from bottom-left).
// The drawn colour is `color` times the texture's texel (straight alpha, blended source-over); without a
// texture it is `color` alone.
struct UiQuad {
    std::array<glm::vec2, 4> corners;
    glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (bottom-left), u1, v1
    Color color{1};
    std::shared_ptr<Texture> texture;  // none: plain colour
    std::optional<Rect> clip;          // canvas-space scissor
};

// The corners of a rectangle of an element's own space, mapped to canvas units, in UiQuad order.
std::array<glm::vec2, 4> QuadCorners(const Rect& local, const glm::mat4& toCanvas);

// What the UI draws in a frame, in order (later quads on top). Graphics fill it; the renderer draws it.
//
// For the renderer: the UI overlay's BuildDrawList() lays the canvases out and fills the list once per frame.
// Canvas units run from the window's bottom-left corner, y up; a unit is `pixelsPerUnit` window pixels, so
// `canvasSize` * `pixelsPerUnit` is the window. Texture coordinates are the Texture's own: v = 0 is its
// bottom row. A texture's version() rises when its pixels change (new glyphs) and it must then be uploaded
// again.
class UiDrawList {
public:
    void Add(UiQuad quad);
    // Quads added while a clip is pushed are cut to it (nested clips intersect).
    void PushClip(const Rect& clip);
    void PopClip();
    const std::vector<UiQuad>& quads() const { return _quads; }
    void Clear();
    // The rows of the canvas, from the lowest to the highest, that plain opaque quads running across its whole
    // width leave open: the scene under the UI shows nowhere else. Empty (min.y == max.y) when they hide it all.
    Rect OpenBand() const;

    glm::vec2 canvasSize{1080, 1920};
    float pixelsPerUnit = 1;

private:
    std::vector<UiQuad> _quads;
    std::vector<Rect> _clips;
};

}  // namespace hopline::platform
