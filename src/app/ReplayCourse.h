#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace hopline {

class GameManager;

// How a replay names its course, in one place: the course's file name inside the game's course folder.
class ReplayCourse {
public:
    // The name of the course the race manager races on now; none when it has no such course.
    static std::optional<std::string> OfRace(const GameManager& game);
    // The race manager's map index of the named course among the course files of `folder`, in the order it loads
    // them; none when the name is not a plain course file name or no such file is there.
    static std::optional<int> MapIndex(const std::string& name, const std::filesystem::path& folder);
};

}  // namespace hopline
