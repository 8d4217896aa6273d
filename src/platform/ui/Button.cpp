#include "platform/ui/Button.h"

#include "platform/ui/Graphic.h"

namespace hopline::platform {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    PressedEvent.Invoke(this);
    onClick.Invoke();
}

// A press under the pointer shows as pressed; otherwise the focus shows.
void Button::LateUpdate() {
    Selectable::LateUpdate();
    Graphic* graphic = Target();
    if (_focused && graphic && IsInteractable() && !isPressed()) graphic->tint = focusTint;
}

// A hidden button gives up the focus, so the screen it comes back on starts without one.
void Button::OnDisable() {
    _focused = false;
    Selectable::OnDisable();
}

}  // namespace hopline::platform
