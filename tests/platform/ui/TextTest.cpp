/*
 * Checks text from font lookup through line breaking to the quads that are drawn. Lay parses rich
 * text and lays it out into a TextBlock of positioned glyphs, BuildGlyphQuads turns that block
 * into one quad per glyph and layer, and Label does the whole job inside a rectangle. Tests on the
 * TextTest fixture are skipped when the Latin font is missing, while the final test needs no
 * installed font and covers blank layout. Font directories are global state, so the test that
 * changes them restores them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/FontAsset.h"
#include "platform/render/FontMaterial.h"
#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFixture.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

using platform::FontAsset;
using platform::FontLook;
using platform::FontMaterial;
using platform::GlyphQuad;
using platform::Label;
using platform::LayoutText;
using platform::TextBlock;
using platform::TextSettings;

// Lays out one text with left alignment, so that a line's first pen position is x = 0 and tests
// can compare it directly. Without a wrap width, lines end at hard breaks only. The settings hold
// a bare pointer to the font, which the caller has to keep alive during the call.
TextBlock Lay(const std::string& text, const FontAsset& font, std::optional<float> wrap = std::nullopt,
              float size = 48) {
    TextSettings settings;
    settings.font = &font;
    settings.size = size;
    settings.wrapWidth = wrap;
    settings.alignX = 0;
    return LayoutText(platform::ParseRichText(text), settings);
}

class TextTest : public test::UiFixture {
protected:
    // The base SetUp comes first because it creates the canvas that Element uses. A skip raised
    // here also keeps the test body from running, so the bodies can rely on a real Latin face.
    void SetUp() override {
        UiFixture::SetUp();
        latin = FontAsset::Latin();
        if (latin->isBlank()) GTEST_SKIP() << "Noto Sans is not installed (scripts/deps installs it)";
    }
    std::shared_ptr<FontAsset> latin;
};

TEST_F(TextTest, AGlyphTheFaceLacksComesFromAFallbackAndOneNoFaceHasDrawsTheMissingBox) {
    const FontAsset& face = *latin;
    EXPECT_TRUE(face.HasGlyph(U'Ф'));
    EXPECT_EQ(&face.FaceFor(U'Ф'), &face);
    ASSERT_FALSE(face.HasGlyph(U'最'));
    if (face.fallbacks().empty()) GTEST_SKIP() << "Noto Sans CJK is not installed (scripts/deps installs it)";
    // FaceFor returns a reference to the face that will draw the character, so comparing addresses
    // shows whether a fallback was chosen.
    const FontAsset& cjk = face.FaceFor(U'最');
    EXPECT_NE(&cjk, &face);
    EXPECT_TRUE(cjk.HasGlyph(U'最'));

    // A private-use character: no face draws it, so the face's own box stands in and keeps its room.
    const TextBlock block = Lay("A\U0010FFFDB", face);
    // The later checks index into the glyphs, so a wrong count has to end the test here.
    ASSERT_EQ(block.glyphs.size(), 3u);
    EXPECT_EQ(block.glyphs[1].face, &face);
    // Glyph 0 is the missing-glyph box by font convention.
    EXPECT_EQ(block.glyphs[1].glyph, 0u);
    EXPECT_GT(block.glyphs[2].pen.x, block.glyphs[1].pen.x);
    // The nine Cyrillic letters take glyphs 0 to 8 and the space adds none, so index 10 is the
    // second Chinese character.
    EXPECT_EQ(Lay("Финальный 最后一圈", face).glyphs[10].face, &cjk);
}

TEST_F(TextTest, LinesBreakAtSpacesBetweenCjkCharactersAndAtHardBreaks) {
    // The room is measured from the font itself, which keeps the test independent of the exact
    // glyph widths.
    const float twoWords = Lay("Final lap", *latin).width;
    EXPECT_EQ(Lay("Final lap", *latin, twoWords).lineCount, 1) << "a text exactly as wide as the room fits";
    const TextBlock wrapped = Lay("Final lap now", *latin, twoWords + 1);
    EXPECT_EQ(wrapped.lineCount, 2);
    // The space at the break does not count towards the width of the first line.
    EXPECT_FLOAT_EQ(wrapped.width, twoWords);
    // The words have 5 + 3 + 3 = 11 letters, so index 8 is the first letter of "now".
    ASSERT_EQ(wrapped.glyphs.size(), 11u) << "spaces take room but draw nothing";
    EXPECT_EQ(wrapped.glyphs[8].codePoint, U'n');
    EXPECT_EQ(wrapped.glyphs[8].pen.x, 0) << "the last word starts the second line";
    EXPECT_LT(wrapped.glyphs[8].pen.y, wrapped.glyphs.front().pen.y);

    const std::shared_ptr<FontAsset> chinese = FontAsset::Chinese();
    const float four = Lay("最后一圈", *chinese).width;
    EXPECT_EQ(Lay("最后一圈最后一圈", *chinese, four + 1).lineCount, 2) << "no spaces needed";
    EXPECT_EQ(Lay("Supercalifragilistic", *latin, 100).lineCount > 1, true) << "a too-long word is cut";
    // The closing line break opens a third, empty line.
    EXPECT_EQ(Lay("one\ntwo\n", *latin).lineCount, 3);
    EXPECT_EQ(Lay("", *latin).height, 0);
}

TEST_F(TextTest, EachLookDrawsItsLayersBehindTheFace) {
    const TextBlock block = Lay("Go", *latin);
    TextSettings settings;
    settings.font = latin.get();
    settings.size = 48;
    struct Case {
        FontLook look;
        std::size_t layers;
    };
    // The count includes the face itself: 1 means the face alone, 2 adds one layer behind it.
    const Case cases[] = {{FontLook::Default, 1},
                          {FontLook::BlackOutline, 2},
                          {FontLook::TransparentOutline, 2},
                          {FontLook::Title, 2},
                          {FontLook::TitleUnderlay, 2},
                          {FontLook::TitleUnderlayBlack, 2},
                          {FontLook::TitleUnderlayBlue, 2}};
    for (const Case& c : cases) {
        auto material = FontMaterial::Create(c.look);
        // The weight belongs to the look, so the settings have to follow the material before the
        // quads are built.
        settings.bold = material->bold;
        std::vector<GlyphQuad> quads;
        platform::BuildGlyphQuads(Lay("Go", *latin), settings, material.get(), 1, platform::Color(1), quads);
        // Quads are grouped by layer, back to front. "Go" has two glyphs, so a two-layer look
        // gives four quads, with the face starting at index 2, the index used for the width
        // comparison below.
        ASSERT_EQ(quads.size(), c.layers * block.glyphs.size()) << static_cast<int>(c.look);
        const GlyphQuad& face = quads.back();
        EXPECT_EQ(face.color, platform::Color(1)) << "the face is drawn last, in the text's colour";
        if (c.layers == 2) {
            const GlyphQuad& behind = quads.front();
            EXPECT_NE(behind.color, face.color);
            EXPECT_GT(behind.rect.width(), quads[block.glyphs.size()].rect.width()) << "grown around the face";
        }
    }
    auto blue = FontMaterial::Create(FontLook::TitleUnderlayBlue);
    settings.bold = true;
    std::vector<GlyphQuad> quads;
    // The text's alpha of 0.5 has to carry over to the layer behind the face.
    platform::BuildGlyphQuads(Lay("Go", *latin), settings, blue.get(), 1, platform::Color(1, 1, 1, 0.5f), quads);
    EXPECT_LT(quads.front().rect.min.y, quads.back().rect.min.y) << "the underlay drops below the face";
    EXPECT_FLOAT_EQ(quads.front().color.a, 0.5f) << "fading the text fades its underlay";
}

TEST_F(TextTest, AColourTagColoursItsRunsFaceButNotTheOutline) {
    auto outline = FontMaterial::Create(FontLook::BlackOutline);
    TextSettings settings;
    settings.font = latin.get();
    const TextBlock block = Lay("<color=#FF0000>A</color>B", *latin);
    std::vector<GlyphQuad> quads;
    // The text colour is green, so a red face can only come from the tag. Quads 0 and 1 are the
    // outlines of A and B, and quads 2 and 3 are their faces.
    platform::BuildGlyphQuads(block, settings, outline.get(), 1, platform::Color(0, 1, 0, 1), quads);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].color, outline->outlineColor);
    EXPECT_EQ(quads[2].color, platform::Color(1, 0, 0, 1));
    EXPECT_EQ(quads[3].color, platform::Color(0, 1, 0, 1));
    EXPECT_GT(quads[2].texture->version(), 1u) << "the glyphs were drawn into the atlas";
}

TEST_F(TextTest, ALabelSetsItsTextInsideItsRectangleAndShrinksToFitWhenAsked) {
    // With anchors and pivot at zero, the rectangle runs from (100, 100) to (500, 300) and its
    // centre is (300, 200).
    auto* rect = Element("title", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
    auto* label = rect->gameObject()->AddComponent<Label>();
    label->SetText("Финальный круг");
    label->fontSize = 60;
    platform::UiDrawList list;
    label->Draw(list);
    ASSERT_FALSE(list.quads().empty());
    // Starting from a real corner keeps the origin out of the bounds; a zero rectangle would pull
    // the minimum down to 0.
    platform::Rect bounds{list.quads()[0].corners[0], list.quads()[0].corners[0]};
    for (const auto& quad : list.quads())
        for (glm::vec2 corner : quad.corners) {
            bounds.min = glm::min(bounds.min, corner);
            bounds.max = glm::max(bounds.max, corner);
        }
    EXPECT_GE(bounds.min.x, 100);
    EXPECT_LE(bounds.max.x, 500);
    EXPECT_NEAR(bounds.center().x, 300, 10) << "centred";
    EXPECT_NEAR(bounds.center().y, 200, 40) << "centred";

    label->enableWordWrapping = false;
    label->SetText("Congratulations, champion!");
    // The text must overflow 400 units at size 60, or the shrinking below would have nothing to
    // do.
    ASSERT_GT(label->preferredWidth(), 400);
    label->enableAutoSizing = true;
    const float size = label->EffectiveFontSize();
    EXPECT_LT(size, 60);
    EXPECT_GE(size, label->fontSizeMin);
    // Both sides of the answer are checked: the chosen size fits, and half a unit more no longer
    // does.
    EXPECT_LE(label->Layout(size).width, 400.01f);
    EXPECT_GT(label->Layout(size + 0.5f).width, 400) << "no smaller than needed";
}

// This is a plain TEST so that it also runs where the TextTest fixture would skip.
TEST(Fonts, WithoutFontFilesTextIsLaidOutBlankAndNothingFails) {
    test::TempDirectory empty;
    // The directories are saved first and put back before the next load. The check in between is
    // an EXPECT, so a failure there still reaches the restoring call.
    const auto directories = FontAsset::FontDirectories();
    FontAsset::SetFontDirectories({empty.Path()});
    EXPECT_TRUE(FontAsset::FindFontFile("NotoSans-Regular.ttf").empty());
    FontAsset::SetFontDirectories(directories);
    EXPECT_EQ(FontAsset::Load(empty / "absent.ttf"), nullptr);

    auto blank = FontAsset::Blank("blank");
    // A blank font still gives each text some width, so layout goes on working, but it yields no
    // quads.
    const TextBlock block = Lay("Final lap", *blank);
    EXPECT_EQ(block.lineCount, 1);
    EXPECT_GT(block.width, 0);
    TextSettings settings;
    settings.font = blank.get();
    std::vector<GlyphQuad> quads;
    platform::BuildGlyphQuads(block, settings, nullptr, 1, platform::Color(1), quads);
    EXPECT_TRUE(quads.empty());
}

}  // namespace
}  // namespace hopline
