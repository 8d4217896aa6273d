#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Color.h"
#include "platform/ui/Label.h"

namespace hopline::platform {
class FontMaterial;
}

namespace hopline {

// The one look of every screen: bright colours, rounded panels and buttons with a shade, white bold text.
// Layout files name colours and looks; these are the defaults and the names they may use.
class UiStyle {
public:
    static constexpr float CornerRadius = 40;
    static inline const platform::Color Panel = platform::Color32(255, 255, 255, 235);
    static inline const platform::Color Button = platform::Color32(255, 140, 30);
    static inline const platform::Color Field = platform::Color32(255, 255, 255);
    static inline const platform::Color Text = platform::Color32(255, 255, 255);

    // "#RRGGBB" or "#RRGGBBAA"; none for anything else.
    static std::optional<platform::Color> ParseColour(const std::string& text);
    // "center", "left", "right", "top", "bottom", "topLeft" ...; centred for an unknown name.
    static platform::TextAlignment ParseAlignment(const std::string& name);
    // The Latin family's preset of a look ("default", "title", "titleUnderlay", "blackOutline", ...); the
    // localisation gives each label its language's family of the same look at start.
    static std::shared_ptr<platform::FontMaterial> Look(const std::string& name);
};

}  // namespace hopline
