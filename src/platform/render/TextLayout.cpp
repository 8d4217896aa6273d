/*
 * Lays out coloured runs as glyphs with pen positions, then turns such a block into textured
 * quads. LayoutText makes an item of each code point, breaks the items into lines and aligns them,
 * with the block's top at y = 0 and lines going down into negative y. BuildGlyphQuads takes the
 * block with the same settings, picks a raster size for the current scale and appends up to three
 * layers back to front: underlay, rim, face. Only this second step depends on the pixel scale.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/FontAsset.h"
#include "platform/render/FontMaterial.h"
#include "platform/render/GlyphAtlas.h"

namespace hopline::platform {
namespace {

struct Item {
    PlacedGlyph glyph;
    float advance = 0;
};

// The no-break space is left out, so a line does not break at it.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Chinese and Japanese are written without spaces, so a line may break between any two of their characters.
bool BreaksAround(char32_t c) {
    // Hangul syllables lie outside these ranges, so between two of them a line breaks only at a
    // space.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

std::vector<Item> Shape(const std::vector<TextRun>& runs, const TextSettings& settings) {
    std::vector<Item> items;
    std::size_t count = 0;
    for (const TextRun& run : runs) count += run.text.size();
    items.reserve(count);
    for (const TextRun& run : runs) {
        for (char32_t c : run.text) {
            Item item;
            item.glyph.codePoint = c;
            item.glyph.color = run.color;
            // A newline stays in the list with no face and no advance: BreakLines needs to see it,
            // and no line includes it.
            if (c != U'\n') {
                const FontAsset& face = settings.font->FaceFor(c);
                // Only a pointer is kept, so the font's faces must outlive the laid-out block.
                item.glyph.face = &face;
                item.glyph.glyph = face.GlyphIndex(c);
                item.advance = face.Advance(item.glyph.glyph, settings.bold) * settings.size;
            }
            items.push_back(item);
        }
    }
    return items;
}

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // past the last item, the line break itself left out
};

// Whether a line may end just before item i: after a space, or next to a CJK character.
bool BreakBefore(const std::vector<Item>& items, std::size_t i) {
    // No break is offered before a space, so after several spaces the only chance is past the last
    // one.
    if (i == 0 || IsSpace(items[i].glyph.codePoint)) return false;
    const char32_t before = items[i - 1].glyph.codePoint;
    return IsSpace(before) || BreaksAround(before) || BreaksAround(items[i].glyph.codePoint);
}

// Greedy line filling: a line takes items until the next would pass the width, then breaks at its last
// opportunity (or before that item when it has none). Spaces hang past the width and never start a line.
std::vector<Line> BreakLines(const std::vector<Item>& items, std::optional<float> wrapWidth) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    float x = 0;
    std::size_t lastBreak = 0;  // none: a line never breaks before its first item
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].glyph.codePoint == U'\n') {
            lines.push_back({begin, i});
            begin = i + 1;
            x = 0;
            lastBreak = 0;
            continue;
        }
        if (i > begin && BreakBefore(items, i)) lastBreak = i;
        // The small slack keeps a text on one line when it is wrapped at its own measured width
        // and rounding differs slightly.
        const bool passes =
            wrapWidth && !IsSpace(items[i].glyph.codePoint) && x + items[i].advance > *wrapWidth + 1e-3f;
        // An item alone on its line stays there even if it is wider than the wrap width, so no
        // empty line is made.
        if (passes && i > begin) {
            // With advances of 1 and a width of 4, "ab cd" overflows at the d; the last break is
            // before the c, so the line ends there and "c" is carried over.
            const std::size_t at = lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, at});
            begin = at;
            while (begin < i && IsSpace(items[begin].glyph.codePoint)) ++begin;
            x = 0;
            lastBreak = 0;
            // The items carried over are already behind `i`, so their advances and break chances
            // are counted again for the new line.
            for (std::size_t k = begin; k < i; ++k) {
                x += items[k].advance;
                if (k > begin && BreakBefore(items, k)) lastBreak = k;
            }
            if (i > begin && BreakBefore(items, i)) lastBreak = i;
        }
        x += items[i].advance;
    }
    // The last line is added even when empty, so a text ending in a newline has one line more:
    // "a\n" gives two.
    lines.push_back({begin, items.size()});
    return lines;
}

float LineWidth(const std::vector<Item>& items, const Line& line) {
    // Trailing spaces are not measured, or they would push centred and right-aligned lines off
    // their place.
    std::size_t end = line.end;
    while (end > line.begin && IsSpace(items[end - 1].glyph.codePoint)) --end;
    float width = 0;
    for (std::size_t k = line.begin; k < end; ++k) width += items[k].advance;
    return width;
}

}  // namespace

TextBlock LayoutText(const std::vector<TextRun>& runs, const TextSettings& settings) {
    TextBlock block;
    if (!settings.font) return block;
    const std::vector<Item> items = Shape(runs, settings);
    // An empty text takes no room at all, not even one line.
    if (items.empty()) return block;
    const std::vector<Line> lines = BreakLines(items, settings.wrapWidth);
    std::vector<float> widths;
    for (const Line& line : lines) {
        widths.push_back(LineWidth(items, line));
        block.width = std::max(block.width, widths.back());
    }
    const float area = settings.wrapWidth ? *settings.wrapWidth : block.width;
    const float ascender = settings.font->Ascender(settings.size);
    const float lineHeight = settings.font->LineHeight(settings.size);
    const float step = lineHeight * settings.lineSpacing;
    block.glyphs.reserve(items.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float x = (area - widths[l]) * settings.alignX;
        const float baseline = -(ascender + static_cast<float>(l) * step);
        for (std::size_t k = lines[l].begin; k < lines[l].end; ++k) {
            PlacedGlyph glyph = items[k].glyph;
            glyph.pen = {x, baseline};
            x += items[k].advance;
            // A space has moved the pen by now and needs no quad.
            if (!IsSpace(glyph.codePoint)) block.glyphs.push_back(glyph);
        }
    }
    block.lineCount = static_cast<int>(lines.size());
    // Line spacing stretches only the steps between lines: three lines of height 12 at spacing 1.5
    // take 2 * 18 + 12 = 48.
    block.height = static_cast<float>(lines.size() - 1) * step + lineHeight;
    return block;
}

// Rounds to a few fixed sizes, so a slowly changing scale keeps reusing the same glyph rasters. A
// step may be enlarged by up to 5%: 25 pixels uses 24, but 26 uses 32. Beyond the last step, 128
// is stretched.
int GlyphRasterSize(float pixels) {
    static constexpr std::array Steps = {16, 24, 32, 48, 64, 96, 128};
    for (int step : Steps)
        if (pixels <= static_cast<float>(step) * 1.05f) return step;
    return Steps.back();
}

namespace {

struct Layer {
    int dilate = 0;  // raster pixels
    // A fraction of the text size, so the shift grows with the text.
    glm::vec2 offset{0};
    Color color{1};
    bool useRunColor = false;
};

void AddLayer(const TextBlock& block, const TextSettings& settings, const Layer& layer, int raster,
              std::vector<GlyphQuad>& out) {
    if (layer.color.a <= 0 && !layer.useRunColor) return;
    // From raster pixels to text units: at size 24 with a raster of 48, a glyph 20 pixels wide
    // becomes 10 units.
    const float scale = settings.size / static_cast<float>(raster);
    for (const PlacedGlyph& placed : block.glyphs) {
        const AtlasGlyph& glyph =
            GlyphAtlas::Shared().Get(*placed.face, placed.glyph, raster, layer.dilate, settings.bold);
        if (!glyph.texture) continue;
        GlyphQuad quad;
        const glm::vec2 min = placed.pen + layer.offset * settings.size + glyph.offset * scale;
        quad.rect = Rect{min, min + glyph.size * scale};
        quad.uv = glyph.uv;
        quad.texture = glyph.texture;
        quad.color = layer.color;
        if (layer.useRunColor && placed.color) {
            // A colour tag gives the run's colour; the text's alpha still fades it.
            quad.color = Color(glm::vec3(*placed.color), placed.color->a * layer.color.a);
        }
        if (quad.color.a > 0) out.push_back(std::move(quad));
    }
}

}  // namespace

void BuildGlyphQuads(const TextBlock& block, const TextSettings& settings, const FontMaterial* material,
                     float pixelsPerUnit, const Color& color, std::vector<GlyphQuad>& out) {
    if (!settings.font || block.glyphs.empty()) return;
    static const FontMaterial plain;
    const FontMaterial& look = material ? *material : plain;
    const int raster = GlyphRasterSize(settings.size * pixelsPerUnit);
    // Converts a width given as a fraction of the text size to raster pixels. A positive width
    // never vanishes: 0.01 at raster 32 rounds to 0 and is raised to 1.
    auto pixels = [raster](float em) { return em > 0 ? std::max(1, static_cast<int>(std::lround(em * raster))) : 0; };
    const int outline = pixels(look.outlineWidth);
    out.reserve(out.size() + block.glyphs.size() * 3);
    if (look.underlayColor.a > 0) {
        // The outline is added to the underlay's own spread, or the rim would cover it when there
        // is no offset.
        Layer underlay{pixels(look.underlayDilate) + outline, look.underlayOffset, look.underlayColor};
        underlay.color.a *= color.a;
        AddLayer(block, settings, underlay, raster, out);
    }
    if (outline > 0) {
        Layer rim{outline, {0, 0}, look.outlineColor};
        rim.color.a *= color.a;
        AddLayer(block, settings, rim, raster, out);
    }
    // A run with its own colour takes only the alpha from this layer, so the face tint does not
    // change its hue.
    Layer face{0, {0, 0}, color * look.faceTint, true};
    face.color.a = color.a * look.faceTint.a;
    AddLayer(block, settings, face, raster, out);
}

}  // namespace hopline::platform
