/*
 * Checks the parser that cuts marked-up text into coloured runs, and the UTF-8 conversion beneath
 * it. Runs come back as code points, so Pieces encodes them to UTF-8 again and the tables can hold
 * ordinary strings. Markup that is not a well-formed colour tag has to survive as literal text,
 * and malformed bytes have to decode to U+FFFD without losing their neighbours.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/render/RichText.h"

namespace hopline {
namespace {

using platform::Color;
using platform::Color32;
using platform::DecodeUtf8;
using platform::ParseRichText;

struct Piece {
    std::string text;
    std::optional<Color> color;
    bool operator==(const Piece&) const = default;
};

// A run without a colour keeps nullopt, which is how the tests tell untagged text from text tagged
// with some default colour.
std::vector<Piece> Pieces(const std::string& text) {
    std::vector<Piece> pieces;
    for (const auto& run : ParseRichText(text)) pieces.push_back({platform::EncodeUtf8(run.text), run.color});
    return pieces;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Piece
// for failures to print readable runs.
void PrintTo(const Piece& run, std::ostream* out) {
    *out << '"' << run.text << '"';
    if (run.color) *out << " #" << run.color->r << "," << run.color->g << "," << run.color->b << "," << run.color->a;
}

TEST(RichText, ColourTagsSplitTheTextIntoRunsAndAnythingElseStaysLiteral) {
    const Color red = Color32(255, 0, 0);
    const Color blue = Color32(0, 0x66, 0xFF);
    struct Case {
        std::string text;
        std::vector<Piece> pieces;
    };
    // Tags nest: a closing tag returns to the colour that was active before its opening tag, so
    // "d" is red again after the blue "c". Six hex digits give an opaque colour, and eight carry
    // alpha last, 0x80 being 128.
    const std::vector<Case> cases = {
        {"plain", {{"plain", std::nullopt}}},
        {"", {}},
        // The elimination line: a racer's name in the racer's colour.
        {"<color=#FF0000>Bolt</color> is out!", {{"Bolt", red}, {" is out!", std::nullopt}}},
        {"a<color=#ff0000>b<color=#0066FF>c</color>d</color>e",
         {{"a", std::nullopt}, {"b", red}, {"c", blue}, {"d", red}, {"e", std::nullopt}}},
        {"<color=#FF000080>half</color>", {{"half", Color32(255, 0, 0, 128)}}},
        {"<color=#FF0000>unclosed", {{"unclosed", red}}},
        {"stray </color> close", {{"stray </color> close", std::nullopt}}},
        {"<color=red>named</color>", {{"<color=red>named</color>", std::nullopt}}},
        {"<color=#FF00>short</color>", {{"<color=#FF00>short</color>", std::nullopt}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", std::nullopt}}},
        {"1 < 2 <color=#FF0000", {{"1 < 2 <color=#FF0000", std::nullopt}}},
        {"<b>bold</b>", {{"<b>bold</b>", std::nullopt}}},
        {"<color=#FF0000>Финальный</color> круг", {{"Финальный", red}, {" круг", std::nullopt}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pieces(c.text), c.pieces) << c.text;
    EXPECT_EQ(platform::StripRichText("<color=#FF0000>Bolt</color> is <x>out"), "Bolt is <x>out");
}

TEST(RichText, Utf8DecodesToCodePointsAndBrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("A最\xF0\x9F\x8F\x81"), (std::u32string{U'A', U'最', U'\U0001F3C1'}));
    // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
              (std::u32string{U'a', 0xFFFD, U'b'}));
    // Each byte of a rejected sequence yields its own replacement character, so two bytes give two
    // and the three surrogate bytes below give three.
    EXPECT_EQ(DecodeUtf8("\xE6\x9C"), (std::u32string{0xFFFD, 0xFFFD})) << "cut short";
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD})) << "overlong";
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD})) << "a surrogate";
    const std::string mixed = "마지막 바퀴 ファイナルラップ";
    EXPECT_EQ(platform::EncodeUtf8(DecodeUtf8(mixed)), mixed);
}

}  // namespace
}  // namespace hopline
