#pragma once
#include <array>
#include <memory>

#include "localisation/Languages.h"
#include "platform/render/FontMaterial.h"

namespace hopline::platform {
class FontAsset;
}

namespace hopline {

// One font family: the font whose glyphs a language needs and its material preset for each of the seven looks.
// The family of EN serves every language without a family of its own.
struct LanguageFont {
    using Material = std::shared_ptr<platform::FontMaterial>;

    Languages languageType = Languages::EN;
    std::shared_ptr<platform::FontAsset> fontAsset;
    Material defaultFontMaterial;
    Material blackOutlineFontMaterial;
    Material titleFontMaterial;
    Material titleUnderlayFontMaterial;
    Material titleUnderlayBlackFontMaterial;
    Material titleUnderlayBlueFontMaterial;
    Material transparentOutline;

    const Material& Preset(platform::FontLook look) const;
};

// The order in which a label's material is looked for among a family's presets.
inline constexpr std::array PresetMatchOrder = {platform::FontLook::Default,
                                                platform::FontLook::BlackOutline,
                                                platform::FontLook::TransparentOutline,
                                                platform::FontLook::Title,
                                                platform::FontLook::TitleUnderlay,
                                                platform::FontLook::TitleUnderlayBlue,
                                                platform::FontLook::TitleUnderlayBlack};

}  // namespace hopline
