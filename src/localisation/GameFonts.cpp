/*
 * Builds the font families, each pairing a language's face with its own set of look presets.
 * MultiLanguageControl picks a family by languageType and carries a label's look over by finding
 * its material among these presets.
 */
#include "localisation/GameFonts.h"

#include <string>

#include "platform/render/FontAsset.h"

namespace hopline {
namespace {

using platform::FontAsset;
using platform::FontLook;
using platform::FontMaterial;

// Presets are named after the language code and the look, so RU's black outline is "RU Black
// Outline".
LanguageFont Family(Languages language, std::shared_ptr<FontAsset> font) {
    const std::string family(LanguageCode(language));
    // Holds family by reference, so it must not be used after this call returns.
    auto preset = [&family](FontLook look, const char* name) {
        return FontMaterial::Create(look, family + " " + name);
    };
    LanguageFont result;
    result.languageType = language;
    result.fontAsset = std::move(font);
    result.defaultFontMaterial = preset(FontLook::Default, "Default");
    result.blackOutlineFontMaterial = preset(FontLook::BlackOutline, "Black Outline");
    result.titleFontMaterial = preset(FontLook::Title, "Title");
    result.titleUnderlayFontMaterial = preset(FontLook::TitleUnderlay, "Title Underlay");
    result.titleUnderlayBlackFontMaterial = preset(FontLook::TitleUnderlayBlack, "Title Underlay Black");
    result.titleUnderlayBlueFontMaterial = preset(FontLook::TitleUnderlayBlue, "Title Underlay Blue");
    result.transparentOutline = preset(FontLook::TransparentOutline, "Transparent Outline");
    return result;
}

}  // namespace

// RU needs its own entry even though it uses the Latin face, because the font update searches for
// a family whose languageType is RU.
std::vector<LanguageFont> GameFontFamilies() {
    return {Family(Languages::EN, FontAsset::Latin()), Family(Languages::RU, FontAsset::Latin()),
            Family(Languages::ZH, FontAsset::Chinese()), Family(Languages::KO, FontAsset::Korean()),
            Family(Languages::JA, FontAsset::Japanese())};
}

}  // namespace hopline
