/*
 * Covers the colour, texture and material values that drawing relies on. Colours are parsed from
 * and written to HTML text, generated textures are probed at single pixels, and a texture's
 * version must grow after a change. Material properties are set by name and read back, some of
 * them through plain fields.
 */
#include <gtest/gtest.h>

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace hopline::platform {
namespace {

TEST(Color, ParsesHtmlColoursAndRejectsAnythingElse) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // The hash is optional and either case of letter is read. Six digits give an opaque colour and
    // eight add alpha; five or seven digits, other letters and empty text give no value.
    const Case cases[] = {
        {"#FF8000", Color32(255, 128, 0)},
        {"ff8000", Color32(255, 128, 0)},
        {"#00000080", Color32(0, 0, 0, 128)},
        {"#abcdef", Color32(0xab, 0xcd, 0xef)},
        {"#FF800", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"#FF00000", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseHtmlColor(c.text);
        // This has to stop the test on a mismatch, because the comparison below reads both
        // optionals.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected) << c.text;
        }
    }
    // The alpha of 10 is left out of the text.
    EXPECT_EQ(ToHtmlRgb(Color32(255, 128, 0, 10)), "FF8000");
    // Channels are clamped first, so 2 becomes FF and -1 becomes 00; 0.5 * 255 = 127.5 is rounded
    // up to 128, which is 80 in hex.
    EXPECT_EQ(ToHtmlRgb(Color(2, -1, 0.5f, 1)), "FF0080");
}

TEST(Texture, StripesAlternateInEqualBandsFromTheTop) {
    const auto t = Texture::Stripes(Color(1, 0, 0, 1), Color(0, 0, 1, 1), 2);
    // Two stripes of each colour make four bands, so a band is a quarter of the height and row 0
    // is at the top.
    const int band = t->height() / 4;
    EXPECT_EQ(t->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(t->GetPixel(5, band), Color(0, 0, 1, 1));
    EXPECT_EQ(t->GetPixel(5, 2 * band), Color(1, 0, 0, 1));
    EXPECT_EQ(t->GetPixel(5, t->height() - 1), Color(0, 0, 1, 1));
    const Color average = t->AverageColor();
    EXPECT_NEAR(average.r, 0.5f, 0.01f);
    EXPECT_NEAR(average.b, 0.5f, 0.01f);
}

TEST(Texture, RoundedRectIsClearInItsCornersAndSolidInside) {
    const auto t = Texture::RoundedRect(40, 20, 8, Color(1, 1, 1, 1));
    EXPECT_EQ(t->GetPixel(0, 0).a, 0);
    EXPECT_EQ(t->GetPixel(39, 19).a, 0);
    EXPECT_EQ(t->GetPixel(20, 10).a, 1);
    EXPECT_EQ(t->GetPixel(20, 0).a, 1);  // the straight edge between the corners
}

TEST(Texture, ChangesRaiseTheVersionSoTheyAreUploadedAgain) {
    Texture t(2, 2);
    // Taken before the write, so that the check sees the rise caused by the change.
    const auto before = t.version();
    t.SetPixel(1, 1, Color(0, 1, 0, 1));
    t.MarkChanged();
    EXPECT_GT(t.version(), before);
    EXPECT_EQ(t.GetPixel(1, 1), Color(0, 1, 0, 1));
    t.SetPixel(5, 5, Color(1));                     // outside: ignored
    EXPECT_EQ(t.GetPixel(5, 5), t.GetPixel(1, 1));  // reads clamp to the edge
}

TEST(Material, GradientColoursAreNamedPropertiesWithDefaults) {
    Material m(ShaderKind::Gradient);
    m.SetColor("_OverTopColor", Color(0, 0, 1, 1));
    // "_Color" is the same value as the color field, just as "_MainTex" below is mainTexture.
    m.SetColor("_Color", Color(0.5f));
    EXPECT_TRUE(m.HasColor("_OverTopColor"));
    EXPECT_FALSE(m.HasColor("_BelowBottomColor"));
    EXPECT_EQ(m.GetColor("_OverTopColor"), Color(0, 0, 1, 1));
    EXPECT_EQ(m.color, Color(0.5f));
    // A colour that was not set reads as opaque black, while HasColor still tells it apart from
    // one that was.
    EXPECT_EQ(m.GetColor("_BelowBottomColor"), Color(0, 0, 0, 1));
    // The second argument is the answer for a missing float; once 0.9 is stored it no longer
    // counts.
    EXPECT_FLOAT_EQ(m.GetFloat("_GradientTop", 0.75f), 0.75f);
    m.SetFloat("_GradientTop", 0.9f);
    EXPECT_FLOAT_EQ(m.GetFloat("_GradientTop", 0.75f), 0.9f);
    auto shirt = Texture::White();
    m.SetTexture("_MainTex", shirt);
    EXPECT_EQ(m.mainTexture, shirt);
}

}  // namespace
}  // namespace hopline::platform
