/*
 * Turns the themes file into three lists of ready-to-show themes, drawing their textures while it
 * reads. ReadText parses the JSON and puts the path in front of an error; Read then fills the
 * lists one after another and stops at the first failure, so a caller gets all three lists or one
 * error. Inside an entry a bad field throws, and ReadList turns the exception into a returned
 * failure. Load builds everything anew, LoadShared goes through a cache that lives as long as the
 * process, and BuiltIn needs no file.
 */
#include "presentation/ThemeLists.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/data/Json.h"
#include "platform/data/ParsedTextCache.h"
#include "platform/data/TextFile.h"
#include "platform/render/Color.h"
#include "presentation/PatternTexture.h"

namespace hopline {
namespace {

using nlohmann::json;
using platform::Color32;

// The backdrop plane is about seven times as wide as tall in tiles, so its squares stay square.
constexpr int kTilesAcross = 7;
constexpr int kTilesDown = 2;

std::shared_ptr<platform::Texture> ReadTexture(const json& entry, const char* field, bool tiled) {
    // The field name serves both as the key to look up and as the name handed to the texture. A
    // missing key throws here and is caught in ReadList.
    const PatternTexture pattern = entry.at(field).get<PatternTexture>();
    return tiled ? pattern.CreateTiled(field, kTilesAcross, kTilesDown) : pattern.Create(field);
}

void ReadBackground(const json& entry, platform::Color& one, platform::Color& top, platform::Color& bottom) {
    one = ReadColor(entry.at("onlyOneColor"));
    top = ReadColor(entry.at("gradientTopColor"));
    bottom = ReadColor(entry.at("gradientBottomColor"));
}

LevelTheme ReadTheme(const json& entry) {
    LevelTheme theme;
    theme.sideTexture = ReadTexture(entry, "sideTexture", false);
    theme.groundTexture = ReadTexture(entry, "groundTexture", false);
    theme.bgTexture = ReadTexture(entry, "bgTexture", true);
    ReadBackground(entry, theme.onlyOneColor, theme.gradientTopColor, theme.gradientBottomColor);
    return theme;
}

LevelNewTheme ReadNewTheme(const json& entry) {
    LevelNewTheme theme;
    theme.groundColor = ReadColor(entry.at("groundColor"));
    theme.sideLineColor = ReadColor(entry.at("sideLineColor"));
    theme.capsuleColor = ReadColor(entry.at("capsuleColor"));
    theme.bgTexture = ReadTexture(entry, "bgTexture", true);
    ReadBackground(entry, theme.onlyOneColor, theme.gradientTopColor, theme.gradientBottomColor);
    return theme;
}

// Reads one list entry by entry, so an error says which entry broke it.
template <class Theme, class Reader>
platform::Result<std::vector<Theme>> ReadList(const json& root, const char* list, Reader read) {
    // The order matters: size and indexing are used only on a list known to exist. contains() is
    // also false when the root is no object, so such a file fails here with a message instead of
    // throwing outside the try below.
    if (!root.contains(list) || !root.at(list).is_array() || root.at(list).empty())
        return platform::Failure{fmt::format("\"{}\" must be a list of at least one theme", list)};
    std::vector<Theme> themes;
    for (std::size_t i = 0; i < root.at(list).size(); ++i) {
        try {
            // One bad entry drops the whole list, including the themes already read. Indices count
            // from 0, so a fault in the second entry of newThemes is reported as "newThemes[1]:
            // ...".
            themes.push_back(read(root.at(list).at(i)));
        } catch (const std::exception& error) {
            return platform::Failure{fmt::format("{}[{}]: {}", list, i, platform::JsonErrorText(error))};
        }
    }
    return themes;
}

platform::Result<ThemeLists> Read(const json& root) {
    auto themes = ReadList<LevelTheme>(root, "themes", ReadTheme);
    if (!themes) return platform::Failure{themes.Error()};
    auto newThemes = ReadList<LevelNewTheme>(root, "newThemes", ReadNewTheme);
    if (!newThemes) return platform::Failure{newThemes.Error()};
    auto tournament = ReadList<LevelNewTheme>(root, "themesForTournament", ReadNewTheme);
    if (!tournament) return platform::Failure{tournament.Error()};
    // The order must follow the members of ThemeLists. The last two lists have the same type, so
    // exchanging them would still compile and give tournaments the ordinary themes.
    return ThemeLists{std::move(*themes), std::move(*newThemes), std::move(*tournament)};
}

platform::Result<ThemeLists> ReadText(const std::filesystem::path& path, const std::string& text) {
    platform::Result<json> root = platform::ParseJson(text);
    if (!root) return platform::Failure{fmt::format("{}: {}", path.string(), root.Error())};
    platform::Result<ThemeLists> lists = Read(*root);
    if (!lists) return platform::Failure{fmt::format("{}: {}", path.string(), lists.Error())};
    return lists;
}

}  // namespace

platform::Result<ThemeLists> ThemeLists::Load(const std::filesystem::path& path) {
    platform::Result<std::string> text = platform::ReadTextFile(path);
    if (!text) return platform::Failure{text.Error()};
    return ReadText(path, *text);
}

platform::Result<ThemeLists> ThemeLists::LoadShared(const std::filesystem::path& path) {
    // Shared by all calls and paths.
    static platform::ParsedTextCache<ThemeLists> kept;
    platform::Result<std::string> text = platform::ReadTextFile(path);
    if (!text) return platform::Failure{text.Error()};
    // The file is read on every call, since its text is what tells whether the kept lists still
    // hold; parsing and drawing are what a match saves. The lambda borrows path, which is valid
    // for the length of this call.
    return kept.Get(path, std::move(*text), [&path](const std::string& read) { return ReadText(path, read); });
}

ThemeLists ThemeLists::BuiltIn() {
    LevelNewTheme meadow;
    meadow.groundColor = Color32(120, 200, 90);
    meadow.sideLineColor = Color32(150, 115, 85);
    meadow.capsuleColor = Color32(240, 70, 110);
    meadow.bgTexture = PatternTexture{"dots", {Color32(200, 228, 250), Color32(225, 240, 252)}, 4}.CreateTiled(
        "bgTexture", kTilesAcross, kTilesDown);
    meadow.onlyOneColor = Color32(170, 210, 245);
    meadow.gradientTopColor = Color32(84, 148, 235);
    meadow.gradientBottomColor = Color32(199, 230, 250);
    LevelTheme classic;
    // The older family has textures where the newer one has plain colours, so one-colour pictures
    // repeat the side-line and ground colours of meadow.
    classic.sideTexture = PatternTexture{"solid", {Color32(150, 115, 85)}, 1}.Create("sideTexture");
    classic.groundTexture = PatternTexture{"solid", {Color32(120, 200, 90)}, 1}.Create("groundTexture");
    classic.bgTexture = meadow.bgTexture;
    classic.onlyOneColor = meadow.onlyOneColor;
    classic.gradientTopColor = meadow.gradientTopColor;
    classic.gradientBottomColor = meadow.gradientBottomColor;
    // The tournament list gets a copy of the same meadow theme. Copies share the backdrop texture,
    // which is therefore drawn once for all three lists.
    return ThemeLists{{classic}, {meadow}, {meadow}};
}

}  // namespace hopline
