#pragma once
#include <glm/glm.hpp>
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

// What a hint tells the player how to do: press the focused button, back out (or close), pause (or resume).
enum class HintAction { Select, Back, Pause };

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

    // The row, centred `position` away from `anchor` (a fraction of `parent`), its texts in `textColor`.
    static ButtonHints* Build(platform::Scene& scene, platform::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                              const std::vector<Hint>& hints, platform::Color textColor);
    static Glyph GlyphOf(HintAction action, platform::InputDevice device);

    void LateUpdate() override;
    // The device whose glyphs the row shows.
    platform::InputDevice shown() const { return _device; }

private:
    struct Shown {
        HintAction action;
        platform::Ref<platform::Image> glyph;
        platform::Ref<platform::Label> caption;
        platform::Ref<platform::RectTransform> text;
        // Where the hint begins in its row.
        float left = 0;
    };
    void Show(platform::InputDevice device);

    std::vector<Shown> _hints;
    platform::InputDevice _device = platform::InputDevice::Pointer;
};

}  // namespace hopline
