/*
 * Draws a text into a new texture and wraps it as a sprite. Make decodes the UTF-8, rasterises
 * each glyph twice, plain and grown, and notes where the pen stood; only after this pass is the
 * picture's width known. Stamp then blends one glyph at a time, the grown shapes first and the
 * plain ones over them.
 */
#include "ui/TextSprite.h"

#include <algorithm>
#include <vector>

#include "platform/render/FontAsset.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace hopline {
namespace {

// In pixels: both the growth of the outline glyphs and the margin left round the text.
constexpr int kOutline = 10;

struct Placed {
    platform::GlyphBitmap shape;
    platform::GlyphBitmap grown;
    int pen = 0;
};

// UTF-8 to code points; the countdown texts are short, so a plain decoder is enough.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The lead byte keeps fewer bits the longer the sequence: 0x1F for two bytes, 0x0F for
        // three. The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9. A sequence cut off by the end
        // of the text yields the bits read so far.
        char32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

void Stamp(platform::Texture& texture, const platform::GlyphBitmap& glyph, int x0, int baseline,
           const platform::Color& colour) {
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const float coverage = glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] / 255.0f;
            if (coverage <= 0) continue;
            const int px = x0 + glyph.left + x;
            // Rows run down while the glyph's top counts up from the baseline: baseline 50 and top
            // 30 put the first row at 20.
            const int py = baseline - glyph.top + y;
            if (px < 0 || py < 0 || px >= texture.width() || py >= texture.height()) continue;
            const platform::Color under = texture.GetPixel(px, py);
            // Blends over what is there, with colour kept apart from alpha: coverage 0.5 over
            // alpha 0.5 gives 0.75. Empty coverage was skipped above, so the division by a never
            // meets zero.
            const float a = coverage + under.a * (1 - coverage);
            const auto mix = [&](float top, float bottom) {
                return (top * coverage + bottom * under.a * (1 - coverage)) / a;
            };
            texture.SetPixel(
                px, py, platform::Color(mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), a));
        }
    }
}

}  // namespace

std::shared_ptr<platform::Sprite> TextSprite::Make(const std::string& text, const platform::FontAsset& font,
                                                   int pixelSize, const platform::Color& fill) {
    std::vector<Placed> glyphs;
    float pen = kOutline;
    for (char32_t point : CodePoints(text)) {
        const platform::FontAsset& face = font.FaceFor(point);
        const unsigned index = face.GlyphIndex(point);
        glyphs.push_back({face.Rasterise(index, pixelSize, 0, true), face.Rasterise(index, pixelSize, kOutline, true),
                          static_cast<int>(pen)});
        // The pen stays a float so that fractions of an advance add up; only each glyph's own
        // place is cut to a whole pixel.
        pen += face.Advance(index, true) * static_cast<float>(pixelSize);
    }
    const int width = std::max(static_cast<int>(pen) + kOutline, 1);
    const int height = static_cast<int>(font.LineHeight(static_cast<float>(pixelSize))) + 2 * kOutline;
    const int baseline = kOutline + static_cast<int>(font.Ascender(static_cast<float>(pixelSize)));
    auto texture = std::make_shared<platform::Texture>(width, height, "Text " + text);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, platform::Color(0, 0, 0, 0));
    // Two passes, because outlines reach into neighbouring glyphs: stamping glyph by glyph would
    // lay an outline over the previous letter's fill.
    for (const Placed& glyph : glyphs)
        Stamp(*texture, glyph.grown, glyph.pen, baseline, platform::Color32(60, 40, 110));
    for (const Placed& glyph : glyphs) Stamp(*texture, glyph.shape, glyph.pen, baseline, fill);
    return platform::Sprite::FromTexture(texture, text);
}

}  // namespace hopline
