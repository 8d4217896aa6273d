/*
 * Keeps the open overlays in order and closes the newest on a back press. The list can hold
 * overlays that were hidden elsewhere or are gone, so Top prunes it first, and Escape goes through
 * Top.
 */
#include "platform/ui/OverlayStack.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

namespace hopline::platform {

void OverlayStack::Open(GameObject* overlay) {
    if (!overlay) return;
    // Removing any earlier entry first keeps each overlay in the list once.
    std::erase_if(_open, [overlay](const Ref<GameObject>& open) { return open.Get() == overlay; });
    _open.emplace_back(overlay);
    overlay->SetActive(true);
}

void OverlayStack::Close(GameObject* overlay) {
    if (!overlay) return;
    std::erase_if(_open, [overlay](const Ref<GameObject>& open) { return open.Get() == overlay; });
    overlay->SetActive(false);
}

void OverlayStack::DropClosed() {
    std::erase_if(_open, [](const Ref<GameObject>& open) { return !open || !open->activeSelf(); });
}

GameObject* OverlayStack::Top() {
    DropClosed();
    return _open.empty() ? nullptr : _open.back().Get();
}

bool OverlayStack::Escape() {
    if (GameObject* top = Top()) {
        Close(top);
        return true;
    }
    if (backOut) backOut();
    // False even when backOut ran, as no overlay was closed.
    return false;
}

void OverlayStack::Update() {
    if (Input::BackDown()) Escape();
}

}  // namespace hopline::platform
