#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace hopline::platform {

class FontAsset;
class FontMaterial;
struct TextBlock;
struct TextSettings;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where an alignment puts things across (0 left, 0.5 centre, 1 right) and up (0 bottom, 0.5 middle, 1 top).
glm::vec2 AlignmentFractions(TextAlignment alignment);

// A text in the UI: rich-text colour tags, a font family and a look (font material preset), wrapping in
// its rectangle and optional shrinking to fit. Glyphs the font lacks come from its fall-backs.
class Label : public Graphic {
public:
    std::shared_ptr<FontAsset> font;             // none: the Latin family
    std::shared_ptr<FontMaterial> fontMaterial;  // none: the plain look
    float fontSize = 48;                         // canvas units of one em
    TextAlignment alignment = TextAlignment::Center;
    bool richText = true;
    bool enableWordWrapping = true;
    bool enableAutoSizing = false;  // shrink from fontSize down to fontSizeMin until it fits
    float fontSizeMin = 18;
    float lineSpacing = 1;  // multiple of the font's line height

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // The unwrapped text's width and its height at the current width, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size actually used after auto-sizing.
    float EffectiveFontSize() const;
    // The text set at `size` in the label's rectangle (wrapped to its width when wrapping is on).
    TextBlock Layout(float size) const;

    void Draw(UiDrawList& list) const override;

private:
    TextSettings Settings(float size, bool wrap) const;

    std::string _text;
};

}  // namespace hopline::platform
