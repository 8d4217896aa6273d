#include "ui/ButtonHints.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalisedText.h"
#include "ui/UiIcons.h"

namespace hopline {
namespace {

using platform::InputDevice;

constexpr float kGlyphSide = 84;
// A key cap is wider than a button, so "Enter" fits on it.
constexpr float kKeyWidth = 124;
constexpr float kTextSize = 44;
constexpr float kGap = 16;
constexpr float kBetween = 40;

platform::RectTransform* Element(platform::Scene& scene, const std::string& name, platform::Transform* parent,
                                 glm::vec2 at, glm::vec2 size) {
    platform::RectTransform* rect = platform::Canvas::CreateElement(scene, name, parent);
    rect->SetSize(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A key cap carries its key's name; a button or a tap is round.
float WidthOf(const ButtonHints::Glyph& glyph) { return glyph.caption.empty() ? kGlyphSide : kKeyWidth; }

}  // namespace

ButtonHints::Glyph ButtonHints::GlyphOf(HintAction action, InputDevice device) {
    // A mouse or a finger presses what it touches and jumps with a tap anywhere; it has nothing to back out or pause
    // with, so only the tap shows.
    const bool tapped = action == HintAction::Select || action == HintAction::Jump;
    if (device == InputDevice::Pointer) return tapped ? Glyph{"pointer", ""} : Glyph{"", ""};
    const bool pad = device == InputDevice::Pad;
    switch (action) {
        case HintAction::Back:
            return pad ? Glyph{"pad-east", ""} : Glyph{"key", "Esc"};
        case HintAction::Pause:
            return pad ? Glyph{"pad-start", ""} : Glyph{"key", "P"};
        case HintAction::Jump:
            return pad ? Glyph{"pad-south", ""} : Glyph{"key", "Space"};
        case HintAction::Select:
            break;
    }
    return pad ? Glyph{"pad-south", ""} : Glyph{"key", "Enter"};
}

std::optional<HintAction> ButtonHints::ActionNamed(std::string_view name) {
    if (name == "select") return HintAction::Select;
    if (name == "back") return HintAction::Back;
    if (name == "pause") return HintAction::Pause;
    if (name == "jump") return HintAction::Jump;
    return std::nullopt;
}

ButtonHints* ButtonHints::AddTo(platform::Scene& scene, platform::RectTransform* row, const std::vector<Hint>& hints,
                                platform::Color textColor, float textWidth) {
    const float hintWidth = kKeyWidth + kGap + textWidth;
    const float width = static_cast<float>(hints.size()) * (hintWidth + kBetween) - kBetween;
    row->SetSize({width, kGlyphSide});
    auto* self = row->gameObject()->AddComponent<ButtonHints>();
    // Show places the glyphs and texts, for the device in use and whenever it changes.
    for (std::size_t i = 0; i < hints.size(); ++i) {
        platform::RectTransform* glyph =
            Element(scene, "Hint Glyph", row->transform(), {0, 0}, {kGlyphSide, kGlyphSide});
        auto* image = glyph->gameObject()->AddComponent<platform::Image>();
        image->raycastTarget = false;
        platform::RectTransform* capText = Element(scene, "Hint Key", glyph->transform(), {0, 4}, {kKeyWidth, 60});
        capText->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        auto* caption = capText->gameObject()->AddComponent<platform::Label>();
        caption->fontSize = 30;
        caption->color = platform::Color(0.16f, 0.12f, 0.31f, 1);
        caption->enableWordWrapping = false;
        caption->raycastTarget = false;
        platform::RectTransform* text = Element(scene, "Hint Text", row->transform(), {0, 0}, {textWidth, kGlyphSide});
        auto* label = text->gameObject()->AddComponent<platform::Label>();
        label->fontSize = kTextSize;
        label->alignment = platform::TextAlignment::Left;
        label->color = textColor;
        label->enableAutoSizing = true;
        label->raycastTarget = false;
        auto* localised = text->gameObject()->AddComponent<LocalisedText>();
        localised->key = hints[i].textKey;
        localised->Apply();
        self->_hints.push_back({hints[i].action, image, caption, text});
    }
    self->Show(platform::Input::LastDevice());
    return self;
}

std::vector<HintAction> ButtonHints::actions() const {
    std::vector<HintAction> actions;
    for (const Shown& hint : _hints) actions.push_back(hint.action);
    return actions;
}

// Read every frame, so the row has changed by the time the screen is drawn after the press that changed it.
void ButtonHints::LateUpdate() {
    if (platform::Input::LastDevice() != _device) Show(platform::Input::LastDevice());
}

void ButtonHints::Show(InputDevice device) {
    _device = device;
    // The hints the device has stay centred together: a tap alone stands in the middle of the row.
    float shownWidth = -kBetween;
    for (const Shown& hint : _hints)
        if (const Glyph glyph = GlyphOf(hint.action, device); !glyph.icon.empty())
            shownWidth += SlotOf(hint, glyph) + kBetween;
    float left = -shownWidth / 2;
    for (const Shown& hint : _hints) {
        const Glyph glyph = GlyphOf(hint.action, device);
        const float width = WidthOf(glyph);
        if (platform::Image* image = hint.glyph.Get()) {
            image->gameObject()->SetActive(!glyph.icon.empty());
            image->sprite = UiIcons::Get(glyph.icon);
            image->rectTransform()->SetWidth(width);
            image->rectTransform()->SetAnchoredPosition({left + width / 2, 0});
        }
        // The text follows its glyph closely, whichever width the glyph has.
        if (platform::RectTransform* text = hint.text.Get()) {
            text->gameObject()->SetActive(!glyph.icon.empty());
            text->SetAnchoredPosition({left + width + kGap + text->size().x / 2, 0});
        }
        if (platform::Label* caption = hint.caption.Get()) caption->SetText(std::string(glyph.caption));
        if (!glyph.icon.empty()) left += SlotOf(hint, glyph) + kBetween;
    }
}

// A hint's room in the row: its glyph, the gap and its text.
float ButtonHints::SlotOf(const Shown& hint, const Glyph& glyph) {
    const platform::RectTransform* text = hint.text.Get();
    return WidthOf(glyph) + kGap + (text ? text->size().x : 0);
}

}  // namespace hopline
