/*
 * Turns the names used in layout files into colours, text alignments and font presets. Bad input
 * is not treated as an error: a malformed colour gives no value, an unknown alignment is centred
 * and an unknown look falls back to the default one. Both name tables are built on first use and
 * match upper and lower case exactly.
 */
#include "ui/UiStyle.h"

#include <map>

#include "localisation/MultiLanguageControl.h"
#include "platform/render/FontMaterial.h"

namespace hopline {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<platform::Color> UiStyle::ParseColour(const std::string& text) {
    // Only these two lengths pass, so the digits come in pairs and text[i + 1] below stays inside
    // the string.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 255 for the short form: "#FF8C1E" fills the first three places with 255, 140
    // and 30 and leaves the fourth as it is.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[(i - 1) / 2] = high * 16 + low;
    }
    return platform::Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

platform::TextAlignment UiStyle::ParseAlignment(const std::string& name) {
    using A = platform::TextAlignment;
    static const std::map<std::string, A> alignments{
        {"topLeft", A::TopLeft},        {"top", A::Top},     {"topRight", A::TopRight},     {"left", A::Left},
        {"center", A::Center},          {"right", A::Right}, {"bottomLeft", A::BottomLeft}, {"bottom", A::Bottom},
        {"bottomRight", A::BottomRight}};
    const auto found = alignments.find(name);
    return found == alignments.end() ? A::Center : found->second;
}

std::shared_ptr<platform::FontMaterial> UiStyle::Look(const std::string& name) {
    using L = platform::FontLook;
    static const std::map<std::string, L> looks{{"default", L::Default},
                                                {"blackOutline", L::BlackOutline},
                                                {"transparentOutline", L::TransparentOutline},
                                                {"title", L::Title},
                                                {"titleUnderlay", L::TitleUnderlay},
                                                {"titleUnderlayBlack", L::TitleUnderlayBlack},
                                                {"titleUnderlayBlue", L::TitleUnderlayBlue}};
    const auto found = looks.find(name);
    const L look = found == looks.end() ? L::Default : found->second;
    // The presets of the scene's families, so the localisation finds the label's look among them.
    if (MultiLanguageControl* control = MultiLanguageControl::Instance; control && !control->allFonts.empty())
        return control->allFonts.front().Preset(look);
    // Reached when there is no localisation control or it has no font families yet, so callers
    // must be ready for null.
    return nullptr;
}

}  // namespace hopline
