/*
 * Draws a box as up to three layers, each cut into nine slices of one shared corner texture: the
 * shade first, then the body, then the gloss, so later layers cover earlier ones. The layers share
 * one matrix to canvas units, and the shade and gloss scale their alpha by the body's, so the
 * whole box fades together.
 */
#include "platform/ui/RoundedBox.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {
namespace {

constexpr int kTextureSize = 128;
constexpr int kTextureRadius = 62;

// Built on the first call and then shared by every box; colour and size come from the quads.
const std::shared_ptr<Texture>& CornerTexture() {
    static const std::shared_ptr<Texture> texture =
        Texture::RoundedRect(kTextureSize, kTextureSize, kTextureRadius, Color(1), "Rounded Box");
    return texture;
}

// Nine quads: the corners keep `radius` canvas units of the texture's rounded corner, the edges and the
// middle stretch.
void AddSlices(UiDrawList& list, const Rect& area, float radius, const Color& color, const glm::mat4& toCanvas) {
    // 62 / 128 is about 0.484, so the stretched middle samples only the strip from 0.484 to 0.516.
    const float uvCorner = static_cast<float>(kTextureRadius) / kTextureSize;
    const std::array<float, 4> xs{area.min.x, area.min.x + radius, area.max.x - radius, area.max.x};
    const std::array<float, 4> ys{area.min.y, area.min.y + radius, area.max.y - radius, area.max.y};
    const std::array<float, 4> uvs{0, uvCorner, 1 - uvCorner, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            UiQuad quad;
            quad.texture = CornerTexture();
            quad.color = color;
            quad.uv = {uvs[column], uvs[row], uvs[column + 1], uvs[row + 1]};
            const Rect slice{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // With the radius at half a side the middle slices have no extent: an 80 x 80 box with
            // radius 40 adds just its four corners.
            if (slice.width() <= 0 || slice.height() <= 0) continue;
            quad.corners = QuadCorners(slice, toCanvas);
            list.Add(std::move(quad));
        }
    }
}

}  // namespace

void RoundedBox::Draw(UiDrawList& list) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Color body = DrawColor();
    if (body.a <= 0) return;
    const Rect area = rect->rect();
    // A 200 x 60 box asking for 40 gets 30, so opposite corners meet without overlapping.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(area.width(), area.height()) * 0.5f);
    const glm::mat4 toCanvas = rect->LocalToCanvasMatrix();
    if (shade) {
        const Rect shadeArea{area.min + shadeOffset, area.max + shadeOffset};
        AddSlices(list, shadeArea, radius, Color(shadeColor.r, shadeColor.g, shadeColor.b, shadeColor.a * body.a),
                  toCanvas);
    }
    AddSlices(list, area, radius, body, toCanvas);
    if (gloss) {
        // For a box from y -50 to 50 with radius 40, the band runs from 0 to 38, is inset 14 at
        // each side and has radius min(28, 19) = 19.
        const Rect top{{area.min.x + radius * 0.35f, area.center().y},
                       {area.max.x - radius * 0.35f, area.max.y - radius * 0.3f}};
        if (top.width() > 0 && top.height() > 0)
            AddSlices(list, top, std::min(radius * 0.7f, top.height() * 0.5f), Color(1, 1, 1, 0.16f * body.a),
                      toCanvas);
    }
}

}  // namespace hopline::platform
