#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/RichText.h"

namespace hopline::platform {

class FontAsset;
class FontMaterial;
class Texture;

// How a text is set: its face (fall-backs included), the size of one em in the caller's units, heavier
// glyphs, the width lines wrap at (none: one line per hard line break), line spacing as a multiple of the
// face's line height, and where each line sits across the width (0 left, 0.5 centred, 1 right).
struct TextSettings {
    const FontAsset* font = nullptr;
    float size = 48;
    bool bold = false;
    std::optional<float> wrapWidth;
    float lineSpacing = 1;
    float alignX = 0.5f;
};

// A glyph placed on its line: the face that draws it, the pen on the baseline (x from the block's left,
// y up from the block's top, so below zero), and the colour of its rich-text run.
struct PlacedGlyph {
    const FontAsset* face = nullptr;
    unsigned glyph = 0;
    char32_t codePoint = 0;
    glm::vec2 pen{0};
    std::optional<Color> color;
};

// A text set into lines. `width` is the widest line (trailing spaces left out) and `height` runs from the
// first line's top to the last line's bottom; an empty text has no lines and no size.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    float width = 0;
    float height = 0;
};

// Lays out rich-text runs. Lines break at hard line breaks, and when a width is given at the last space
// (or between two CJK characters) before the width is passed; a word longer than the whole width is cut.
TextBlock LayoutText(const std::vector<TextRun>& runs, const TextSettings& settings);

// One textured quad of a text, in the same units and space as the TextBlock.
struct GlyphQuad {
    Rect rect;
    glm::vec4 uv{0};
    std::shared_ptr<Texture> texture;
    Color color{1};
};

// The pictures of a laid-out text in a look: every underlay first, then every outline, then the faces, so
// an outline never covers a neighbouring letter. `pixelsPerUnit` picks the raster size from a few steps;
// `color` is the text's own colour (runs without a tag), its alpha fading every layer.
void BuildGlyphQuads(const TextBlock& block, const TextSettings& settings, const FontMaterial* material,
                     float pixelsPerUnit, const Color& color, std::vector<GlyphQuad>& out);

// The raster size used for glyphs needed at `pixels` per em.
int GlyphRasterSize(float pixels);

}  // namespace hopline::platform
