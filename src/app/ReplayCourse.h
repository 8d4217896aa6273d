#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace hopline {

class GameManager;
struct CourseDefinition;

// How a replay names its course, in one place: by the course's id, found again by that id or, for a replay of an
// older version, by the course's file name.
class ReplayCourse {
public:
    // Where a named course is among the game's course files.
    struct Place {
        int map;           // the race manager's map index
        std::string file;  // the file's name inside the course folder
    };

    // The course the race manager races on now; none when its place is empty or out of range.
    static const CourseDefinition* OfRace(const GameManager& game);
    // The course a replay names among the course files of `folder`; none when the name is not a plain course name
    // or no course there has it.
    static std::optional<Place> Find(const std::string& name, const std::filesystem::path& folder);
};

}  // namespace hopline
