#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hopline::platform {

class GlyphAtlas;

// A font face loaded through FreeType, with fall-back faces asked in order for a glyph it lacks; when none
// has it, the face's own missing-glyph box is drawn. Glyphs are rasterised into a shared atlas on demand.
class FontAsset {
public:
    ~FontAsset();
    FontAsset(const FontAsset&) = delete;
    FontAsset& operator=(const FontAsset&) = delete;

    // None, with a warning naming the file, when the face does not load.
    static std::shared_ptr<FontAsset> Load(const std::filesystem::path& file, int faceIndex = 0,
                                           std::string name = {});
    // The game's families: Noto Sans for Latin and Cyrillic; Noto Sans CJK in its Chinese, Korean and
    // Japanese faces. Each has the others as fall-backs so a stray glyph still shows. Loaded once.
    static std::shared_ptr<FontAsset> Latin();
    static std::shared_ptr<FontAsset> Chinese();
    static std::shared_ptr<FontAsset> Korean();
    static std::shared_ptr<FontAsset> Japanese();

    const std::string& name() const { return _name; }
    void AddFallback(std::shared_ptr<FontAsset> fallback);
    const std::vector<std::shared_ptr<FontAsset>>& fallbacks() const { return _fallbacks; }

    // Whether this face itself (not its fall-backs) has a glyph for the code point.
    bool HasGlyph(char32_t codePoint) const;
    // The face (this or a fall-back) that draws the code point; this face when none has it.
    const FontAsset& FaceFor(char32_t codePoint) const;

    // Metrics at a pixel size (the line height of one em): ascender, line height.
    float Ascender(float pixelSize) const;
    float LineHeight(float pixelSize) const;

    struct Impl;
    Impl& impl() const { return *_impl; }

private:
    explicit FontAsset(std::unique_ptr<Impl> impl, std::string name);
    std::unique_ptr<Impl> _impl;
    std::string _name;
    std::vector<std::shared_ptr<FontAsset>> _fallbacks;
};

}  // namespace hopline::platform
