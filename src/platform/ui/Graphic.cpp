/*
 * Resolves the colour and rectangle that drawn UI elements share, taking group alpha from the
 * ancestors on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

// Leaves out the tint's alpha, which DrawColor does include.
float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

Color Graphic::DrawColor() const {
    Color drawn = color * tint;
    drawn.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return drawn;
}

void Graphic::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

}  // namespace hopline::platform
