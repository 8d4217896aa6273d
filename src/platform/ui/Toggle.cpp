/*
 * Flips its state on a click while interactable, switches the mark's whole object to match, then
 * tells listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

namespace hopline::platform {

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == _isOn) return;
    _isOn = value;
    ShowState();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

// SetIsOn skips an unchanged state, so the initial one is shown here.
void Toggle::Start() { ShowState(); }

void Toggle::ShowState() {
    if (Graphic* mark = graphic.Get()) mark->gameObject()->SetActive(_isOn);
}

}  // namespace hopline::platform
