#pragma once
#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace hopline::platform {

class Label;

// A one-line text entry. A tap focuses it; typed text goes in, Backspace takes the last character out,
// Return (or a tap elsewhere) ends the edit. Shows `placeholder` while empty, and a caret while focused.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Label> textComponent;
    Ref<Label> placeholder;
    int characterLimit = 0;  // characters (not bytes); 0: no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    // Sets the text (cut to the limit) without the edit events.
    void SetText(std::string text);
    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    void Show();

    std::string _text;
    bool _focused = false;
};

}  // namespace hopline::platform
