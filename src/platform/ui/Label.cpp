/*
 * Lays out text and emits one quad per glyph. Measuring, auto-sizing and drawing all go through
 * Settings and LayoutText, so a size found to fit is laid out the same way when drawn. Nothing is
 * cached: each measurement parses the text and lays it out again, and auto-sizing repeats that for
 * every size it tries.
 */
#include "platform/ui/Label.h"

#include "platform/render/FontAsset.h"
#include "platform/render/FontMaterial.h"
#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiDrawList.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {
namespace {

std::vector<TextRun> RunsOf(const std::string& text, bool rich) {
    if (rich) return ParseRichText(text);
    return {TextRun{DecodeUtf8(text), std::nullopt}};
}

// Room for rounding, so a text laid out at exactly its own width is not pushed onto a second line.
constexpr float Slack = 0.01f;

}  // namespace

// Relies on the enumerators running row by row from the top left: Right is 5, so 5 % 3 = 2 gives 1
// across and 5 / 3 = 1 gives 0.5 up.
glm::vec2 AlignmentFractions(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

TextSettings Label::Settings(float size, bool wrap) const {
    TextSettings settings;
    settings.font = font ? font.get() : FontAsset::Latin().get();
    settings.size = size;
    settings.bold = fontMaterial && fontMaterial->bold;
    settings.lineSpacing = lineSpacing;
    settings.alignX = AlignmentFractions(alignment).x;
    if (wrap) {
        const RectTransform* rect = rectTransform();
        settings.wrapWidth = (rect ? rect->size().x : 0) + Slack;
    }
    return settings;
}

TextBlock Label::Layout(float size) const {
    return LayoutText(RunsOf(_text, richText), Settings(size, enableWordWrapping));
}

// Measured without wrapping, so it does not depend on the current rectangle, whereas
// preferredHeight does when wrapping is on.
float Label::preferredWidth() const { return LayoutText(RunsOf(_text, richText), Settings(fontSize, false)).width; }

float Label::preferredHeight() const { return Layout(fontSize).height; }

float Label::EffectiveFontSize() const {
    const RectTransform* rect = rectTransform();
    if (!enableAutoSizing || !rect || fontSizeMin >= fontSize) return fontSize;
    const glm::vec2 room = rect->size() + glm::vec2(Slack);
    auto fits = [&](float size) {
        const TextBlock block = Layout(size);
        return block.width <= room.x && block.height <= room.y;
    };
    if (fits(fontSize)) return fontSize;
    // The largest size that fits, to a tenth of a unit; the smallest allowed when none does.
    float low = fontSizeMin;
    // Bisects with high known not to fit. From 18 to 48 the first try is 33, and nine halvings
    // bring the gap from 30 to about 0.06. fontSizeMin itself is not tried, so it comes back even
    // if the text overflows at that size.
    float high = fontSize;
    while (high - low > 0.1f) {
        const float middle = (low + high) * 0.5f;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

void Label::Draw(UiDrawList& list) const {
    const RectTransform* rect = rectTransform();
    const Color color = DrawColor();
    if (!rect || _text.empty() || color.a <= 0) return;
    const float size = EffectiveFontSize();
    const TextSettings settings = Settings(size, enableWordWrapping);
    const TextBlock block = LayoutText(RunsOf(_text, richText), settings);
    const Canvas* canvas = rect->canvas();
    const glm::vec3 scale = transform()->lossyScale();
    // The larger axis decides when the object is scaled unevenly.
    const float pixelsPerUnit = (canvas ? canvas->scaleFactor() : 1.0f) * std::max(scale.x, scale.y);
    std::vector<GlyphQuad> glyphs;
    BuildGlyphQuads(block, settings, fontMaterial.get(), pixelsPerUnit, color, glyphs);

    // The block's top-left corner in the rectangle: its lines are already placed across the wrap width.
    const Rect area = rect->rect();
    const glm::vec2 align = AlignmentFractions(alignment);
    // When wrapped, the block counts as full width and gets no sideways shift, since that would
    // align the lines twice. Upwards, a block 40 high centred in a rectangle 100 high has its top
    // 40 + 60 * 0.5 = 70 above the bottom edge.
    const float blockWidth = settings.wrapWidth ? area.width() : block.width;
    const glm::vec2 origin(area.min.x + (area.width() - blockWidth) * align.x,
                           area.min.y + block.height + (area.height() - block.height) * align.y);
    const glm::mat4 toCanvas = rect->LocalToCanvasMatrix();
    for (GlyphQuad& glyph : glyphs) {
        UiQuad quad;
        quad.corners = QuadCorners({glyph.rect.min + origin, glyph.rect.max + origin}, toCanvas);
        quad.uv = glyph.uv;
        quad.color = glyph.color;
        quad.texture = std::move(glyph.texture);
        list.Add(std::move(quad));
    }
}

}  // namespace hopline::platform
