#pragma once
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace hopline::platform {

class RectTransform;
class UiDrawList;

// Something the UI draws inside its RectTransform: a colour, and whether it catches presses.
class Graphic : public Component {
public:
    Color color{1};
    bool raycastTarget = true;
    // Set by the control that targets this graphic (pressed, disabled); multiplies the colour.
    Color tint{1};

    RectTransform* rectTransform() const;
    // Colour alpha times every canvas group above.
    float EffectiveAlpha() const;
    void SetAlpha(float alpha) { color.a = alpha; }
    // What is drawn: colour times tint, alpha times every canvas group above.
    Color DrawColor() const;

    // Adds the graphic's quads to the frame's UI draw list.
    virtual void Draw(UiDrawList& list) const = 0;

    void Awake() override;
};

}  // namespace hopline::platform
