#pragma once
#include <filesystem>
#include <vector>

#include "platform/data/Result.h"
#include "presentation/LevelNewTheme.h"
#include "presentation/LevelTheme.h"

namespace hopline {

// The three theme lists of the themes file: the older family, the newer one and one newer theme per tournament.
struct ThemeLists {
    std::vector<LevelTheme> themes;
    std::vector<LevelNewTheme> newThemes;
    std::vector<LevelNewTheme> themesForTournament;

    // Every list must hold at least one theme; an error names the file, the list, the entry and the field.
    static platform::Result<ThemeLists> Load(const std::filesystem::path& path);
    // As Load, but a file that reads as it did last time gives the lists built then, sharing their pictures:
    // every race reads the themes, and drawing the tiled backdrops anew each time is most of a race's set-up.
    static platform::Result<ThemeLists> LoadShared(const std::filesystem::path& path);
    // One theme in each list: a green course under a clear sky.
    static ThemeLists BuiltIn();
};

}  // namespace hopline
