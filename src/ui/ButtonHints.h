#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Image;
class Label;
class RectTransform;
class Scene;
class Transform;
}  // namespace hopline::platform

namespace hopline {

// What a hint tells the player how to do: press the focused button, back out (or close), pause (or resume), jump.
enum class HintAction { Select, Back, Pause, Jump };

// A row of hints for the device the player last used: beside the text of each action, its key on a key cap, the
// pad's button (south, east, Start) or, for the mouse and touch, a tap (for pressing only). The row follows the
// device as it changes.
class ButtonHints : public platform::Component {
public:
    struct Hint {
        HintAction action;
        std::string textKey;
    };
    // How an action shows on a device: the icon (none: the hint is hidden), and the name written on it (a key's;
    // empty for the others).
    struct Glyph {
        std::string_view icon;
        std::string_view caption;
    };

    // Fills `row` (a screen's layout widget, placed there) with the hints side by side, centred, their texts in
    // `textColor`, each `textWidth` wide (a long word shrinks to fit); the row takes the width they need.
    static constexpr float TextWidth = 250;
    static ButtonHints* AddTo(platform::Scene& scene, platform::RectTransform* row, const std::vector<Hint>& hints,
                              platform::Color textColor, float textWidth = TextWidth);
    static Glyph GlyphOf(HintAction action, platform::InputDevice device);
    // An action by its name in the layout files ("select", "back", "pause", "jump"); none for another name.
    static std::optional<HintAction> ActionNamed(std::string_view name);

    void LateUpdate() override;
    // The device whose glyphs the row shows.
    platform::InputDevice shown() const { return _device; }
    // The row's actions, left to right.
    std::vector<HintAction> actions() const;

private:
    struct Shown {
        HintAction action;
        platform::Ref<platform::Image> glyph;
        platform::Ref<platform::Label> caption;
        platform::Ref<platform::RectTransform> text;
    };
    void Show(platform::InputDevice device);
    static float SlotOf(const Shown& hint, const Glyph& glyph);

    std::vector<Shown> _hints;
    platform::InputDevice _device = platform::InputDevice::Pointer;
};

}  // namespace hopline
