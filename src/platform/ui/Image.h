#pragma once
#include <memory>

#include "platform/ui/Graphic.h"

namespace hopline::platform {

struct Sprite;

// A sprite (or a plain colour when it has none) stretched over the rectangle. The filled type shows only a
// part: horizontally from the left (or right) edge, or vertically from the bottom (or top).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: left (bottom), 1: right (top)
    bool preserveAspect = false;

    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    // Sizes the rectangle to the sprite's own pixel size.
    void SetNativeSize();

    void Draw(UiDrawList& list) const override;

private:
    float _fillAmount = 1;
};

}  // namespace hopline::platform
