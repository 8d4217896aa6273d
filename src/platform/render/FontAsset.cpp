/*
 * Opens font faces through FreeType, measures and rasterises their glyphs, and assembles the
 * game's families from files on disk. A text goes from FaceFor to GlyphIndex and then to Advance
 * or Rasterise on that same face, because a glyph index means nothing in another face. A null
 * FT_Face marks a blank asset, and the metric and drawing paths test for it before touching
 * FreeType. Families are built on first use and kept in static variables, so SetFontDirectories
 * has to come before the first request for a family.
 */
#include "platform/render/FontAsset.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <atomic>
#include <cmath>
#include <system_error>
#include <unordered_map>

#include "platform/scene/Log.h"

namespace hopline::platform {
namespace {

// The library lives for the whole run: faces are shared by every scene.
FT_Library Library() {
    // The initialiser runs once, so a failed start is logged once and stays null; the loaders test
    // for that.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            Log::Error("FreeType could not be started; every text is drawn blank");
            return static_cast<FT_Library>(nullptr);
        }
        return made;
    }();
    return library;
}

std::uint64_t NextId() {
    // The increment comes first, so ids start at 1, and being atomic it gives concurrent callers
    // different ids.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// A blank face's stand-in metrics: roughly those of a sans-serif face.
constexpr float BlankAdvance = 0.55f;
constexpr float BlankAscender = 0.9f;
constexpr float BlankLineHeight = 1.36f;

std::vector<std::filesystem::path>& Directories() {
    // The Noto folders come before their parent so that a direct file check can succeed before the
    // whole tree is walked.
    static std::vector<std::filesystem::path> directories = {"/usr/share/fonts/truetype/noto",
                                                             "/usr/share/fonts/opentype/noto", "/usr/share/fonts"};
    return directories;
}

// Copies a rendered bitmap glyph into a GlyphBitmap.
GlyphBitmap FromBitmapGlyph(FT_BitmapGlyph glyph) {
    const FT_Bitmap& bitmap = glyph->bitmap;
    GlyphBitmap out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = glyph->left;
    out.top = glyph->top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    // Rows are copied one by one because FreeType's rows lie pitch bytes apart, while coverage is
    // packed at exactly width bytes a row.
    for (int row = 0; row < out.height; ++row)
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<std::size_t>(row) * out.width + x] = bitmap.buffer[row * bitmap.pitch + x];
    return out;
}

}  // namespace

// Owns the FreeType face and closes it on destruction. The caches are mutable because const
// lookups fill them.
struct FontAsset::Impl {
    FT_Face face = nullptr;
    std::filesystem::path file;
    mutable std::unordered_map<char32_t, unsigned> glyphs;
    mutable std::unordered_map<unsigned, float> advances;

    ~Impl() {
        if (face) FT_Done_Face(face);
    }

    unsigned Glyph(char32_t codePoint) const {
        if (!face) return 0;
        auto found = glyphs.find(codePoint);
        if (found != glyphs.end()) return found->second;
        const unsigned index = FT_Get_Char_Index(face, codePoint);
        // A missing glyph is cached too, as 0, so FreeType is asked once per code point.
        glyphs.emplace(codePoint, index);
        return index;
    }

    // The advance is in em: 560 design units in a face of 1000 units per em give 0.56. If the
    // glyph does not load, the blank advance is cached in its place.
    float AdvanceEm(unsigned glyph) const {
        if (!face) return BlankAdvance;
        auto found = advances.find(glyph);
        if (found != advances.end()) return found->second;
        float advance = BlankAdvance;
        // Unscaled loading needs no pixel size, so the size last set by Rasterise cannot influence
        // layout.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
            advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
        advances.emplace(glyph, advance);
        return advance;
    }
};

FontAsset::FontAsset(std::unique_ptr<Impl> impl, std::string name)
    : _impl(std::move(impl)), _name(std::move(name)), _id(NextId()) {}

FontAsset::~FontAsset() = default;

std::shared_ptr<FontAsset> FontAsset::Load(const std::filesystem::path& file, int faceIndex, std::string name) {
    FT_Library library = Library();
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    if (!library || FT_New_Face(library, file.c_str(), faceIndex, &impl->face) != 0) {
        // After a failed open the destructor must find null, or it would close a face that was
        // never opened.
        impl->face = nullptr;
        Log::Warning("Font {} (face {}) could not be loaded", file.string(), faceIndex);
        return nullptr;
    }
    // Advances and metrics divide by units_per_EM and Rasterise needs outlines, so a bitmap-only
    // face is refused. Returning destroys impl, which closes the face.
    if (!FT_IS_SCALABLE(impl->face)) {
        Log::Warning("Font {} has no outlines and cannot be scaled; it is not used", file.string());
        return nullptr;
    }
    // An empty name is replaced by the face's own family name, or by the file name without its
    // extension if it has none. This must happen before impl is moved away.
    if (name.empty()) name = impl->face->family_name ? impl->face->family_name : file.stem().string();
    return std::shared_ptr<FontAsset>(new FontAsset(std::move(impl), std::move(name)));
}

std::shared_ptr<FontAsset> FontAsset::LoadFamily(const std::filesystem::path& file, const std::string& familyName) {
    FT_Library library = Library();
    FT_Face probe = nullptr;
    // A negative index asks FreeType only for the number of faces in the file; the probe still has
    // to be released.
    if (!library || FT_New_Face(library, file.c_str(), -1, &probe) != 0) {
        Log::Warning("Font collection {} could not be opened", file.string());
        return nullptr;
    }
    const FT_Long faces = probe->num_faces;
    FT_Done_Face(probe);
    // Faces that do not open are skipped and the first matching family name wins. Each candidate
    // is closed again, and Load reopens the match by its index.
    for (FT_Long index = 0; index < faces; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &face) != 0) continue;
        const bool match = face->family_name && familyName == face->family_name;
        FT_Done_Face(face);
        if (match) return Load(file, static_cast<int>(index), familyName);
    }
    Log::Warning("Font collection {} has no face named \"{}\"", file.string(), familyName);
    return nullptr;
}

std::shared_ptr<FontAsset> FontAsset::Blank(std::string name) {
    return std::shared_ptr<FontAsset>(new FontAsset(std::make_unique<Impl>(), std::move(name)));
}

void FontAsset::SetFontDirectories(std::vector<std::filesystem::path> directories) {
    // Only later searches see the new list; families already built keep their faces.
    Directories() = std::move(directories);
}

std::vector<std::filesystem::path> FontAsset::FontDirectories() { return Directories(); }

std::filesystem::path FontAsset::FindFontFile(const std::string& fileName) {
    std::error_code ec;
    for (const std::filesystem::path& directory : Directories()) {
        if (std::filesystem::is_regular_file(directory / fileName, ec)) return directory / fileName;
        // A directory that is missing or unreadable sets ec instead of throwing, so its walk is
        // skipped and the search moves on to the next directory.
        auto it = std::filesystem::recursive_directory_iterator(
            directory, std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
        ec.clear();
    }
    return {};
}

bool FontAsset::isBlank() const { return _impl->face == nullptr; }

void FontAsset::AddFallback(std::shared_ptr<FontAsset> fallback) {
    // Null is ignored, so a caller can pass on the result of a failed load without testing it.
    if (fallback && fallback.get() != this) _fallbacks.push_back(std::move(fallback));
}

bool FontAsset::HasGlyph(char32_t codePoint) const { return _impl->Glyph(codePoint) != 0; }

// The search goes one level deep: a fall-back is asked for its own glyphs, not for those of its
// fall-backs.
const FontAsset& FontAsset::FaceFor(char32_t codePoint) const {
    if (HasGlyph(codePoint)) return *this;
    for (const auto& fallback : _fallbacks)
        if (fallback->HasGlyph(codePoint)) return *fallback;
    return *this;
}

unsigned FontAsset::GlyphIndex(char32_t codePoint) const { return _impl->Glyph(codePoint); }

float FontAsset::Advance(unsigned glyphIndex, bool bold) const {
    // Bold adds the same em fraction by which Rasterise thickens the outline: at 40 pixels, 0.035
    // * 40 = 1.4 pixels.
    return _impl->AdvanceEm(glyphIndex) + (bold ? BoldStrength : 0.0f);
}

float FontAsset::Ascender(float pixelSize) const {
    const FT_Face face = _impl->face;
    if (!face) return BlankAscender * pixelSize;
    // Design units become pixels through the em: 900 of 1000 units at size 20 give 18 pixels.
    return static_cast<float>(face->ascender) / static_cast<float>(face->units_per_EM) * pixelSize;
}

float FontAsset::LineHeight(float pixelSize) const {
    const FT_Face face = _impl->face;
    if (!face) return BlankLineHeight * pixelSize;
    return static_cast<float>(face->height) / static_cast<float>(face->units_per_EM) * pixelSize;
}

// The steps depend on their order: the outline is thickened in the face's glyph slot, copied out,
// grown by the stroker and only then turned into coverage. Failing to load, copy or render the
// glyph gives an empty bitmap.
GlyphBitmap FontAsset::Rasterise(unsigned glyphIndex, int pixelSize, int dilate, bool bold) const {
    const FT_Face face = _impl->face;
    if (!face || pixelSize <= 0) return {};
    // The pixel size is state of the shared face, so it is set on each call; a width of 0 means
    // the same as the height.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return {};
    // Embedded bitmaps are refused because emboldening and stroking work on outlines.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    if (bold) {
        // FreeType measures in 1/64 pixel: at size 40, 0.035 * 40 * 64 = 89.6 rounds to 90.
        const auto strength = static_cast<FT_Pos>(std::lround(BoldStrength * pixelSize * 64));
        FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength);
    }
    FT_Glyph glyph = nullptr;
    // This takes a copy out of the slot, which the code then owns and must release.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (dilate > 0) {
        FT_Stroker stroker = nullptr;
        // Without a stroker the glyph is still drawn, just not grown.
        if (FT_Stroker_New(Library(), &stroker) == 0) {
            // The radius is in 1/64 pixel as well, so a dilate of 3 becomes 192.
            FT_Stroker_Set(stroker, dilate * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // The outer border alone would leave a hole where the face is; filling both borders keeps it whole.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
    }
    GlyphBitmap out;
    // On success the bitmap replaces the outline and the outline is freed; on failure the outline
    // stays. Either way, one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        out = FromBitmapGlyph(reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return out;
}

namespace {

struct FamilySource {
    const char* file;
    const char* familyName;  // the face inside a collection; none for a single-face file
};

// The first of the candidates that loads, reported once if it is not the first.
std::shared_ptr<FontAsset> LoadFirst(std::initializer_list<FamilySource> candidates, const char* wanted,
                                     const char* package) {
    for (const FamilySource& source : candidates) {
        const std::filesystem::path file = FontAsset::FindFontFile(source.file);
        // A candidate that is not found, or is found but does not load, gives way to the next.
        if (file.empty()) continue;
        auto font = source.familyName ? FontAsset::LoadFamily(file, source.familyName) : FontAsset::Load(file);
        if (!font) continue;
        if (source.file != candidates.begin()->file)
            Log::Warning("Font {} not found (Debian package {}, installed by scripts/deps); using {} instead", wanted,
                         package, font->name());
        return font;
    }
    return nullptr;
}

// Never returns null, and each call opens a face of its own.
std::shared_ptr<FontAsset> LatinFace() {
    auto font =
        LoadFirst({{"NotoSans-Regular.ttf", nullptr}, {"DejaVuSans.ttf", nullptr}}, "Noto Sans", "fonts-noto-core");
    if (font) return font;
    Log::Warning(
        "No font found (Debian package fonts-noto-core, installed by scripts/deps); texts are laid out "
        "but drawn blank");
    return FontAsset::Blank("Blank");
}

std::shared_ptr<FontAsset> CjkFace(const char* familyName) {
    return LoadFirst({{"NotoSansCJK-Regular.ttc", familyName}}, familyName, "fonts-noto-cjk");
}

// A CJK family, or the Latin one (whose missing glyphs show as boxes) when Noto Sans CJK is not installed.
std::shared_ptr<FontAsset> CjkFamily(const char* familyName) {
    auto font = CjkFace(familyName);
    if (!font) {
        Log::Warning(
            "Font {} not found (Debian package fonts-noto-cjk, installed by scripts/deps); its texts "
            "use the Latin family and show boxes",
            familyName);
        // The caller gets the Latin asset itself, with the same id and fall-backs.
        return FontAsset::Latin();
    }
    // If this face turns out blank, it has no glyphs and FaceFor never picks it.
    font->AddFallback(LatinFace());
    return font;
}

}  // namespace

std::shared_ptr<FontAsset> FontAsset::Latin() {
    // This initialiser must not call Chinese(), Korean() or Japanese(): they may call Latin()
    // while being initialised, and re-entering a static's initialisation is undefined.
    static std::shared_ptr<FontAsset> latin = [] {
        auto font = LatinFace();
        // A fall-back of its own rather than the Chinese family, so families never hold each other.
        if (!font->isBlank()) font->AddFallback(CjkFace("Noto Sans CJK SC"));
        return font;
    }();
    return latin;
}

std::shared_ptr<FontAsset> FontAsset::Chinese() {
    static std::shared_ptr<FontAsset> chinese = CjkFamily("Noto Sans CJK SC");
    return chinese;
}

std::shared_ptr<FontAsset> FontAsset::Korean() {
    static std::shared_ptr<FontAsset> korean = CjkFamily("Noto Sans CJK KR");
    return korean;
}

std::shared_ptr<FontAsset> FontAsset::Japanese() {
    static std::shared_ptr<FontAsset> japanese = CjkFamily("Noto Sans CJK JP");
    return japanese;
}

}  // namespace hopline::platform
