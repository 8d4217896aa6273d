/*
 * Tracks whether a press is held and turns that, with interactability, into a tint that LateUpdate
 * writes to the target graphic.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace hopline::platform {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

// A press that begins while the control is not interactable never shows as pressed, even if it
// becomes interactable before release.
void Selectable::OnPointerDown(const PointerEventData&) { _pressed = IsInteractable(); }

void Selectable::OnPointerUp(const PointerEventData&) { _pressed = false; }

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return disabledTint;
    return _pressed ? pressedTint : Color(1);
}

Graphic* Selectable::Target() const {
    if (Graphic* graphic = targetGraphic.Get()) return graphic;
    return GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    if (Graphic* graphic = Target()) graphic->tint = CurrentTint();
}

// Leaves no pressed or disabled tint behind on the graphic.
void Selectable::OnDisable() {
    _pressed = false;
    if (Graphic* graphic = Target()) graphic->tint = Color(1);
}

}  // namespace hopline::platform
