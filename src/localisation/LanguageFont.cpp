/*
 * Selects a family's material by look, which lets the same look be fetched from another family
 * when the font changes.
 */
#include "localisation/LanguageFont.h"

namespace hopline {

// The reference points into this family, so it is valid only as long as the family stays in place.
const LanguageFont::Material& LanguageFont::Preset(platform::FontLook look) const {
    using platform::FontLook;
    switch (look) {
        case FontLook::Default:
            return defaultFontMaterial;
        case FontLook::BlackOutline:
            return blackOutlineFontMaterial;
        case FontLook::TransparentOutline:
            return transparentOutline;
        case FontLook::Title:
            return titleFontMaterial;
        case FontLook::TitleUnderlay:
            return titleUnderlayFontMaterial;
        case FontLook::TitleUnderlayBlue:
            return titleUnderlayBlueFontMaterial;
        case FontLook::TitleUnderlayBlack:
            return titleUnderlayBlackFontMaterial;
    }
    // Reached only for a value that has no case above.
    return defaultFontMaterial;
}

}  // namespace hopline
