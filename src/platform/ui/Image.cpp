/*
 * Turns a sprite or plain colour into at most one quad on the UI draw list. The rectangle is first
 * shrunk to the sprite's shape if asked, then cut to the fill amount, so the fill is a share of
 * the fitted picture, and last mapped to canvas space.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {
namespace {

// Cuts the picture to `amount` of its width (or height), from the given edge, texture coordinates alike.
void Fill(Rect& area, glm::vec4& uv, int axis, bool fromFar, float amount) {
    // uv holds the near edges in x, y and the far ones in z, w. Filling 0.25 of an area from 0 to
    // 200 keeps 0 to 50, or 150 to 200 from the far side.
    const float length = area.max[axis] - area.min[axis];
    const float span = uv[axis + 2] - uv[axis];
    if (fromFar) {
        area.min[axis] = area.max[axis] - length * amount;
        uv[axis] = uv[axis + 2] - span * amount;
    } else {
        area.max[axis] = area.min[axis] + length * amount;
        uv[axis + 2] = uv[axis] + span * amount;
    }
}

// The largest rectangle of the sprite's shape centred in `area`.
Rect FitAspect(const Rect& area, glm::vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return area;
    // A 100 x 50 sprite in a 200 x 200 area gets scale min(2, 4) = 2 and so covers 200 x 100.
    const float scale = std::min(area.width() / spriteSize.x, area.height() / spriteSize.y);
    const glm::vec2 half = spriteSize * scale * 0.5f;
    return {area.center() - half, area.center() + half};
}

}  // namespace

void Image::SetFillAmount(float value) { _fillAmount = std::clamp(value, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (sprite && rect) rect->SetSize(sprite->size());
}

void Image::Draw(UiDrawList& list) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    UiQuad quad;
    quad.color = DrawColor();
    if (quad.color.a <= 0) return;
    Rect area = rect->rect();
    if (sprite) {
        quad.uv = sprite->uv();
        quad.texture = sprite->texture;
        if (preserveAspect) area = FitAspect(area, sprite->size());
    }
    if (type == Type::Filled) {
        if (_fillAmount <= 0) return;
        Fill(area, quad.uv, fillMethod == FillMethod::Horizontal ? 0 : 1, fillOrigin == 1, _fillAmount);
    }
    quad.corners = QuadCorners(area, rect->LocalToCanvasMatrix());
    list.Add(std::move(quad));
}

}  // namespace hopline::platform
