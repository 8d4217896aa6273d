/*
 * Runs a text edit from focus to end. The UI system's selection decides who has the keyboard:
 * activating claims it, and Update ends the edit once it finds something else selected. While
 * focused, Update applies Backspace, then the typed characters, then Return, so value listeners
 * hear of a change before onEndEdit fires.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/render/RichText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"

namespace hopline::platform {
namespace {

// Counts decoded characters, so a multi-byte one is not cut in half; a limit of zero or less
// returns the text as it is.
std::string CutToLimit(const std::string& text, int limit) {
    if (limit <= 0) return text;
    std::u32string characters = DecodeUtf8(text);
    if (characters.size() <= static_cast<std::size_t>(limit)) return text;
    characters.resize(static_cast<std::size_t>(limit));
    return EncodeUtf8(characters);
}

}  // namespace

void InputField::SetText(std::string text) {
    _text = CutToLimit(text, characterLimit);
    Show();
}

void InputField::ActivateInputField() {
    if (_focused) return;
    _focused = true;
    UiSystem::Of(*scene()).SetSelected(this);
    Show();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the selection and the event, so a listener that calls back in here returns at
    // once instead of ending the edit twice.
    _focused = false;
    // The UI system may already be gone when the scene is torn down.
    UiSystem* ui = scene()->GetSystem<UiSystem>();
    if (ui && ui->selected() == this) ui->SetSelected(nullptr);
    Show();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::Update() {
    if (!_focused) return;
    // A press anywhere else took the keyboard away.
    const UiSystem* ui = scene()->GetSystem<UiSystem>();
    if (!ui || ui->selected() != this) {
        DeactivateInputField();
        return;
    }
    std::u32string characters = DecodeUtf8(_text);
    bool changed = false;
    if (Input::GetKeyDown(KeyCode::Backspace) && !characters.empty()) {
        characters.pop_back();
        changed = true;
    }
    for (char32_t c : DecodeUtf8(Input::inputString())) {
        // Control characters are dropped, so a Backspace or Return that also arrives as text does
        // not end up in the field.
        if (c < 0x20 || c == 0x7F) continue;
        if (characterLimit > 0 && characters.size() >= static_cast<std::size_t>(characterLimit)) break;
        characters.push_back(c);
        changed = true;
    }
    if (changed) {
        _text = EncodeUtf8(characters);
        Show();
        onValueChanged.Invoke(_text);
    }
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends its edit, onEndEdit included.
    DeactivateInputField();
}

void InputField::Show() {
    // A caret after the text tells the player the field is taking the keyboard.
    if (Label* label = textComponent.Get()) label->SetText(_focused ? _text + "|" : _text);
    if (Label* hint = placeholder.Get()) hint->gameObject()->SetActive(_text.empty());
}

}  // namespace hopline::platform
