#include "app/ReplayCourse.h"

#include <algorithm>
#include <vector>

#include "app/ReplayFile.h"
#include "core/GameManager.h"
#include "course/CourseDefinition.h"

namespace hopline {
namespace {

// The course files in the order the race manager loads them, so a file's place is its map index.
std::vector<std::string> CourseFiles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json") files.push_back(it->path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::optional<std::string> ReplayCourse::OfRace(const GameManager& game) {
    if (game.currentMapIndex < 0 || game.currentMapIndex >= static_cast<int>(game.levels.size())) return std::nullopt;
    return std::filesystem::path(game.levels[game.currentMapIndex]->file).filename().string();
}

std::optional<int> ReplayCourse::MapIndex(const std::string& name, const std::filesystem::path& folder) {
    if (!ReplayFile::IsPlainCourseName(name)) return std::nullopt;
    const std::vector<std::string> courses = CourseFiles(folder);
    const auto course = std::find(courses.begin(), courses.end(), name);
    if (course == courses.end()) return std::nullopt;
    return static_cast<int>(course - courses.begin());
}

}  // namespace hopline
