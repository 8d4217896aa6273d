#include "platform/render/WorldText.h"

namespace hopline::platform {
namespace {

// In em: a rim thick enough to read at a distance, and a shade dropped down and to the right.
constexpr float kOutlineWidth = 0.09f;
constexpr glm::vec2 kShadeOffset{0.04f, -0.09f};
constexpr float kShadeDilate = 0.09f;

}  // namespace

FontMaterial WorldText::Look() const {
    FontMaterial look = fontMaterial ? *fontMaterial : FontMaterial{};
    if (outlineColor.a > 0 && look.outlineWidth <= 0) {
        look.outlineColor = outlineColor;
        look.outlineWidth = kOutlineWidth;
    }
    if (shadeColor.a > 0 && look.underlayColor.a <= 0) {
        look.underlayColor = shadeColor;
        look.underlayOffset = kShadeOffset;
        look.underlayDilate = kShadeDilate;
    }
    return look;
}

}  // namespace hopline::platform
