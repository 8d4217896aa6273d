#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hopline::platform {

// A glyph drawn into memory: 8-bit coverage, rows from the top, and where it sits against the pen on the
// baseline (left and top in pixels, y up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// A font face loaded through FreeType, with fall-back faces asked in order for a glyph it lacks; when none
// has it, the face's own missing-glyph box is drawn. Glyphs are rasterised into a shared atlas on demand
// (GlyphAtlas). Layout reads unhinted advances scaled from the face's design units, so a text takes the same
// room at every window size and without any display.
//
// A face whose file is missing still works as a blank face: it has no glyphs, gives every character a box's
// advance and draws nothing, so a machine without the fonts lays out and runs the same.
class FontAsset {
public:
    ~FontAsset();
    FontAsset(const FontAsset&) = delete;
    FontAsset& operator=(const FontAsset&) = delete;

    // None, with a warning naming the file, when the face does not load.
    static std::shared_ptr<FontAsset> Load(const std::filesystem::path& file, int faceIndex = 0, std::string name = {});
    // The face of a collection file whose family name is `familyName` ("Noto Sans CJK KR"); none, with a
    // warning, when the file or the face is not there.
    static std::shared_ptr<FontAsset> LoadFamily(const std::filesystem::path& file, const std::string& familyName);
    // The blank face described above.
    static std::shared_ptr<FontAsset> Blank(std::string name);

    // The game's families: Noto Sans for Latin and Cyrillic; Noto Sans CJK in its Chinese, Korean and
    // Japanese faces. Each has the others as fall-backs so a stray glyph still shows. Loaded once, found among
    // the system's fonts (the Debian packages fonts-noto-core and fonts-noto-cjk); a missing font is reported
    // once and replaced by what is there (another family, DejaVu Sans, or at worst the blank face).
    static std::shared_ptr<FontAsset> Latin();
    static std::shared_ptr<FontAsset> Chinese();
    static std::shared_ptr<FontAsset> Korean();
    static std::shared_ptr<FontAsset> Japanese();
    // Where the system's fonts are looked for, in order; tests point it elsewhere to play a bare machine.
    static void SetFontDirectories(std::vector<std::filesystem::path> directories);
    static std::vector<std::filesystem::path> FontDirectories();
    // The file of that name under the font directories (searched recursively); empty when there is none.
    static std::filesystem::path FindFontFile(const std::string& fileName);

    const std::string& name() const { return _name; }
    // Stable for the life of the asset, never reused: the glyph atlas keys its glyphs by it.
    std::uint64_t id() const { return _id; }
    bool isBlank() const;
    void AddFallback(std::shared_ptr<FontAsset> fallback);
    const std::vector<std::shared_ptr<FontAsset>>& fallbacks() const { return _fallbacks; }

    // Whether this face itself (not its fall-backs) has a glyph for the code point.
    bool HasGlyph(char32_t codePoint) const;
    // The face (this or a fall-back) that draws the code point; this face when none has it.
    const FontAsset& FaceFor(char32_t codePoint) const;
    // This face's glyph for the code point; 0 (the missing-glyph box) when it has none.
    unsigned GlyphIndex(char32_t codePoint) const;
    // How far the pen moves after the glyph, in em; heavier (bold) glyphs are a little wider.
    float Advance(unsigned glyphIndex, bool bold) const;
    // How much a bold glyph is thickened, in em.
    static constexpr float BoldStrength = 0.035f;

    // Metrics at a pixel size (the line height of one em): ascender, line height.
    float Ascender(float pixelSize) const;
    float LineHeight(float pixelSize) const;

    // The glyph at `pixelSize` pixels per em, thickened when bold and grown by `dilate` pixels all round
    // (outlines and underlays are drawn from the grown shape). Empty for a blank face or a space.
    GlyphBitmap Rasterise(unsigned glyphIndex, int pixelSize, int dilate, bool bold) const;

private:
    struct Impl;
    explicit FontAsset(std::unique_ptr<Impl> impl, std::string name);
    std::unique_ptr<Impl> _impl;
    std::string _name;
    std::uint64_t _id;
    std::vector<std::shared_ptr<FontAsset>> _fallbacks;
};

}  // namespace hopline::platform
