#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hopline {

// The stable identities of the courses by map index, told by whoever loads the courses. Stored progress, records
// and world records are keyed by them, so a course that is skipped or added never takes another course's progress.
// Until a list is told (a scene without courses), stored progress stays keyed by map index.
class CourseIds {
public:
    // Ids by map index, empty where a course did not load; complete when every course file loaded.
    static void Set(std::vector<std::string> ids, bool complete);
    static bool Known();
    // Every course loaded, so a map index of an older version means the same course.
    static bool Complete();
    // The id of a map index; empty when no course holds it.
    static std::string Of(int mapIndex);
    static std::optional<int> IndexOf(std::string_view id);
};

}  // namespace hopline
