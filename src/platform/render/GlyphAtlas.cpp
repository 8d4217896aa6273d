/*
 * Packs rasterised glyphs into shared texture pages and remembers where each one went. Get looks a
 * glyph up by face, index, size, dilation and boldness; on a miss it rasterises the glyph and
 * Place copies it into the space PageWithRoom finds. Pages fill in shelves, left to right and then
 * downwards, and space is not reclaimed.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include "platform/render/FontAsset.h"
#include "platform/render/Texture.h"

namespace hopline::platform {
namespace {

// Empty pixels around each glyph keep smooth sampling from bleeding a neighbour in.
constexpr int Padding = 1;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.face);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(k.glyph);
    mix(static_cast<std::size_t>(k.pixelSize));
    // Doubling leaves the lowest bit for bold: dilate 2 gives 4 when plain and 5 when bold.
    mix(static_cast<std::size_t>(k.dilate) * 2 + (k.bold ? 1 : 0));
    return h;
}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

// The reference stays valid as the atlas grows, because unordered_map does not move its elements
// on a rehash and nothing here erases them.
const AtlasGlyph& GlyphAtlas::Get(const FontAsset& face, unsigned glyphIndex, int pixelSize, int dilate, bool bold) {
    const Key key{face.id(), glyphIndex, pixelSize, dilate, bold};
    auto found = _glyphs.find(key);
    if (found != _glyphs.end()) return found->second;
    const GlyphBitmap bitmap = face.Rasterise(glyphIndex, pixelSize, dilate, bold);
    return _glyphs.emplace(key, Place(bitmap)).first->second;
}

// Only the last page is tried. With x at 1000, a width of 30 would pass 1024, so a new shelf
// starts below the tallest glyph of the current one. The returned reference holds only until
// another page is added.
GlyphAtlas::Page& GlyphAtlas::PageWithRoom(int width, int height) {
    if (!_pages.empty()) {
        Page& page = _pages.back();
        if (page.x + width > PageSize) {
            page.x = 0;
            page.y += page.shelfHeight;
            page.shelfHeight = 0;
        }
        if (page.y + height <= PageSize) return page;
    }
    Page page;
    page.texture = std::make_shared<Texture>(PageSize, PageSize, "Glyphs " + std::to_string(_pages.size()));
    auto& pixels = page.texture->pixels();
    pixels.assign(static_cast<std::size_t>(PageSize) * PageSize * 4, 0);
    // White everywhere, so a glyph's colour is only its quad's tint.
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    _pages.push_back(std::move(page));
    return _pages.back();
}

AtlasGlyph GlyphAtlas::Place(const GlyphBitmap& bitmap) {
    AtlasGlyph glyph;
    // The empty glyph is cached by Get too, so a space is rasterised once.
    if (bitmap.width == 0 || bitmap.height == 0) return glyph;
    // A glyph too big for a page is cropped, so an empty page can always take it.
    const int width = std::min(bitmap.width + 2 * Padding, PageSize);
    const int height = std::min(bitmap.height + 2 * Padding, PageSize);
    Page& page = PageWithRoom(width, height);
    auto& pixels = page.texture->pixels();
    const int drawnWidth = width - 2 * Padding;
    const int drawnHeight = height - 2 * Padding;
    for (int row = 0; row < drawnHeight; ++row) {
        const int y = page.y + Padding + row;
        for (int x = 0; x < drawnWidth; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * PageSize + page.x + Padding + x) * 4;
            // Just the alpha byte is written; the colour bytes stay white.
            pixels[at + 3] = bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + x];
        }
    }
    page.texture->MarkChanged();
    // Texture rows run from the top while v runs up from the bottom row.
    const float u0 = static_cast<float>(page.x + Padding) / PageSize;
    // For a glyph 20 rows high at the top of a page, v1 is 1023/1024 and v0 is 1003/1024.
    const float v1 = 1.0f - static_cast<float>(page.y + Padding) / PageSize;
    glyph.texture = page.texture;
    glyph.uv = {u0, v1 - static_cast<float>(drawnHeight) / PageSize, u0 + static_cast<float>(drawnWidth) / PageSize,
                v1};
    // Top is measured up from the baseline: a top of 15 with 20 rows puts the lower edge at -5.
    glyph.offset = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top - drawnHeight)};
    glyph.size = {static_cast<float>(drawnWidth), static_cast<float>(drawnHeight)};
    page.x += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return glyph;
}

}  // namespace hopline::platform
