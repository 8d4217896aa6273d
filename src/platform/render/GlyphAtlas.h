#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace hopline::platform {

class FontAsset;
class Texture;
struct GlyphBitmap;

// One glyph in the atlas: its texture and texture rectangle, and where its picture sits against the pen on
// the baseline, in the pixels it was drawn at (left-bottom corner and size, y up). A glyph with no picture
// (a space) has no texture.
struct AtlasGlyph {
    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0};  // u0, v0 (bottom-left), u1, v1
    glm::vec2 offset{0};
    glm::vec2 size{0};
};

// Every glyph the game has drawn, rasterised on first use into 1024 x 1024 pages: white, coverage in the
// alpha channel, stored upright in the texture's rows (top row first). A new glyph bumps its page's version
// so the renderer uploads it again.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;

    static GlyphAtlas& Shared();

    // The glyph of `face` at `pixelSize` pixels per em, grown by `dilate` pixels, thickened when bold.
    const AtlasGlyph& Get(const FontAsset& face, unsigned glyphIndex, int pixelSize, int dilate, bool bold);
    int pageCount() const { return static_cast<int>(_pages.size()); }
    std::size_t glyphCount() const { return _glyphs.size(); }

private:
    struct Key {
        std::uint64_t face;
        unsigned glyph;
        int pixelSize;
        int dilate;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        int x = 0;
        int y = 0;
        int shelfHeight = 0;
    };

    AtlasGlyph Place(const GlyphBitmap& bitmap);
    Page& PageWithRoom(int width, int height);

    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
    std::vector<Page> _pages;
};

}  // namespace hopline::platform
