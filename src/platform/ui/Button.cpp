#include "platform/ui/Button.h"

namespace hopline::platform {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace hopline::platform
