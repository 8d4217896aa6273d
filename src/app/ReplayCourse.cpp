/*
 * Links a replay's course name to the game's course list: one way reads the course being raced,
 * the other finds a recorded name among the course files and gives its slot index.
 */
#include "app/ReplayCourse.h"

#include "app/ReplayFile.h"
#include "core/GameManager.h"
#include "course/CourseDefinition.h"
#include "course/CourseLoader.h"

namespace hopline {

const CourseDefinition* ReplayCourse::OfRace(const GameManager& game) {
    if (game.currentMapIndex < 0 || game.currentMapIndex >= static_cast<int>(game.levels.size())) return nullptr;
    return game.levels[static_cast<std::size_t>(game.currentMapIndex)].get();
}

std::optional<ReplayCourse::Place> ReplayCourse::Find(const std::string& name, const std::filesystem::path& folder) {
    if (!ReplayFile::IsPlainCourseName(name)) return std::nullopt;
    const CourseFolder courses = CourseLoader::ReadFolder(folder);
    for (std::size_t i = 0; i < courses.slots.size(); ++i) {
        const CourseFolder::Slot& slot = courses.slots[i];
        // Slots without a course are skipped but still counted in i; if several match, the first
        // wins.
        if (slot.course && (slot.course->id == name || slot.file == name)) return Place{static_cast<int>(i), slot.file};
    }
    return std::nullopt;
}

}  // namespace hopline
