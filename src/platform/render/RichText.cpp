/*
 * Turns UTF-8 text with colour tags into runs of code points that each have one colour, and
 * converts between UTF-8 and UTF-32. A single scanner walks the bytes and calls back with literal
 * stretches and colour changes. Parsing feeds both into a run builder, while stripping keeps the
 * literals and ignores the colours, so the two agree on what counts as a tag. Bytes are decoded
 * only when a run is closed.
 */
#include "platform/render/RichText.h"

#include <cstdint>

#include "platform/render/Color.h"

namespace hopline::platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// A tag's colour is written with its '#', six or eight digits.
std::optional<Color> TagColor(std::string_view value) {
    if (!value.starts_with('#')) return std::nullopt;
    return ParseHtmlColor(value);
}

constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";
// "#RRGGBBAA>": a tag's '>' is looked for no further, so a text of unclosed tags is read in one pass.
constexpr std::size_t LongestColorValue = 10;

// Collects literal bytes and emits a run whenever the colour in force changes.
class RunBuilder {
public:
    void Literal(std::string_view bytes) { _pending += bytes; }
    void SetColor(std::optional<Color> color) {
        // Setting the colour already in force keeps the run open:
        // `<color=#FF0000>a<color=#FF0000>b` gives one run, "ab".
        if (color == _color) return;
        // The pending bytes belong to the old colour, so they must go out before it is replaced.
        Flush();
        _color = color;
    }
    std::vector<TextRun> Finish() {
        Flush();
        return std::move(_runs);
    }

private:
    void Flush() {
        // Neighbouring tags with nothing between them, and an empty text, make no empty runs.
        if (_pending.empty()) return;
        _runs.push_back({DecodeUtf8(_pending), _color});
        _pending.clear();
    }

    std::vector<TextRun> _runs;
    std::string _pending;
    std::optional<Color> _color;
};

// Walks the text and reports literal stretches and well-formed tags, with the colour in force after each.
template <class OnLiteral, class OnColor>
void ScanTags(std::string_view text, OnLiteral literal, OnColor color) {
    // The colours of the tags still open; the top one is in force, and an empty stack means the
    // label's own colour.
    std::vector<Color> stack;
    // The first byte not yet reported. Everything from here to `i` is literal, including any tag
    // that turned out malformed.
    std::size_t start = 0;
    std::size_t i = 0;
    auto emitLiteralUpTo = [&](std::size_t end) {
        if (end > start) literal(text.substr(start, end - start));
    };
    while (i < text.size()) {
        // Comparing single bytes is enough, since in UTF-8 every byte of a multi-byte character is
        // 0x80 or above.
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(OpenTag)) {
            // The window is 7 + 10 = 17 bytes, so the '>' of an eight-digit tag, at index 16, is
            // the last byte it can find.
            const std::size_t close = rest.substr(0, OpenTag.size() + LongestColorValue).find('>');
            if (close != std::string_view::npos) {
                if (auto c = TagColor(rest.substr(OpenTag.size(), close - OpenTag.size()))) {
                    emitLiteralUpTo(i);
                    stack.push_back(*c);
                    color(std::optional<Color>(*c));
                    i += close + 1;
                    start = i;
                    continue;
                }
            }
        } else if (rest.starts_with(CloseTag) && !stack.empty()) {
            emitLiteralUpTo(i);
            stack.pop_back();
            // Closing returns to the enclosing colour: in
            // `<color=#FF0000>a<color=#00FF00>b</color>c</color>d` the c is red again and the d
            // has no colour.
            color(stack.empty() ? std::nullopt : std::optional<Color>(stack.back()));
            i += CloseTag.size();
            start = i;
            continue;
        }
        ++i;
    }
    emitLiteralUpTo(text.size());
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view utf8) {
    RunBuilder builder;
    ScanTags(
        utf8, [&](std::string_view bytes) { builder.Literal(bytes); },
        [&](std::optional<Color> color) { builder.SetColor(color); });
    return builder.Finish();
}

std::string StripRichText(std::string_view utf8) {
    std::string plain;
    ScanTags(
        utf8, [&](std::string_view bytes) { plain += bytes; }, [](std::optional<Color>) {});
    return plain;
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        // Stays 0 for a byte that cannot lead a character: a continuation byte, or 0xF8 and above.
        int length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        }
        // A sequence cut off by the end of the text fails here, before the loop would read past
        // it.
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not characters.
        static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes
        // must reach, and is refused.
        if (valid && (cp < Smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            out.push_back(Replacement);
            // Only one byte is given up, so a good character after a broken one survives: E2 82 41
            // becomes two replacements and an 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // For example U+20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace hopline::platform
