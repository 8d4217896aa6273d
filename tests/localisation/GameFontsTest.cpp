/*
 * Checks the list from GameFontFamilies: first its order, its font assets and the identity of its
 * presets, then whether each face has a glyph of its own script. Both tests address families by
 * position, so they depend on the order English, Russian, Chinese, Korean, Japanese.
 */
#include <gtest/gtest.h>

#include <set>

#include "localisation/GameFonts.h"
#include "platform/render/FontAsset.h"

namespace hopline {
namespace {

TEST(GameFonts, FiveFamiliesEachWithItsOwnPresetForEveryLook) {
    const std::vector<LanguageFont> families = GameFontFamilies();
    ASSERT_EQ(families.size(), 5u);
    const Languages expected[] = {Languages::EN, Languages::RU, Languages::ZH, Languages::KO, Languages::JA};
    // A set collapses equal pointers, so one preset shared by two families or two looks makes the
    // final count fall short.
    std::set<const platform::FontMaterial*> presets;
    for (std::size_t i = 0; i < families.size(); ++i) {
        EXPECT_EQ(families[i].languageType, expected[i]);
        ASSERT_NE(families[i].fontAsset, nullptr);
        for (platform::FontLook look : PresetMatchOrder) {
            ASSERT_NE(families[i].Preset(look), nullptr);
            EXPECT_EQ(families[i].Preset(look)->look, look);
            presets.insert(families[i].Preset(look).get());
        }
    }
    EXPECT_EQ(presets.size(), 5 * PresetMatchOrder.size()) << "a look is found again by its preset's identity";
    EXPECT_EQ(families[1].fontAsset, families[0].fontAsset) << "Noto Sans draws Cyrillic";
}

TEST(GameFonts, EachFamilyDrawsItsOwnScript) {
    const std::vector<LanguageFont> families = GameFontFamilies();
    // Chinese carrying the Latin asset is taken as the sign of a missing font, which skips the
    // test instead of failing it.
    if (families[2].fontAsset == families[0].fontAsset) GTEST_SKIP() << "Noto Sans CJK is not installed";
    const char32_t samples[] = {U'F', U'Ф', U'圈', U'퀴', U'ッ'};
    for (std::size_t i = 0; i < families.size(); ++i)
        EXPECT_TRUE(families[i].fontAsset->HasGlyph(samples[i])) << LanguageCode(families[i].languageType);
    EXPECT_NE(families[2].fontAsset, families[4].fontAsset) << "Chinese and Japanese draw Han characters apart";
}

}  // namespace
}  // namespace hopline
