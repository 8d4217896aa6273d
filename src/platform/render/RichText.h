#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace hopline::platform {

// One run of text with one colour: none means the label's own colour.
struct TextRun {
    std::u32string text;
    std::optional<Color> color;
};

// Splits `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `</color>` (nesting allowed) out of a UTF-8 text.
// Anything that is not a well-formed colour tag, and an unmatched `</color>`, stays as literal text;
// invalid UTF-8 bytes become U+FFFD.
std::vector<TextRun> ParseRichText(std::string_view utf8);
// The text without its tags.
std::string StripRichText(std::string_view utf8);
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace hopline::platform
