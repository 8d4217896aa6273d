#pragma once
#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

namespace hopline::platform {

// Runs onClick when a press on it is released over it (a tap), or when it is pressed as the focused button (from
// a keyboard or a controller), while it is interactable. The focused button is drawn with its focus tint.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    // Any button's press, for whoever answers every one alike (the click sound).
    static inline Event<Button*> PressedEvent;
    Color focusTint = Color32(255, 236, 150);

    void OnPointerClick(const PointerEventData& data) override;
    // The press of the focused button.
    void Press();
    void SetFocused(bool focused) { _focused = focused; }
    bool focused() const { return _focused; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    bool _focused = false;
};

}  // namespace hopline::platform
