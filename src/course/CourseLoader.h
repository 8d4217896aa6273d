#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "course/CourseDefinition.h"
#include "course/CourseFolder.h"
#include "platform/data/Result.h"

namespace hopline {

// Reads course files (data/courses/*.json) into course definitions. A course that does not read gives one error
// naming the file, the element and the field, and is left out; nothing here throws.
class CourseLoader {
public:
    using CoursePtr = std::shared_ptr<const CourseDefinition>;

    // The longest course id: a name for people and stored keys, not a text.
    static constexpr std::size_t kMaxIdLength = 64;
    // Letters, digits and "_.-": an id is written into stored keys, lists and file names as it is.
    static bool IsIdCharacter(char c);

    static platform::Result<CoursePtr> Parse(std::string_view text, const std::string& file);
    static platform::Result<CoursePtr> Load(const std::filesystem::path& path);
    // Every .json file of the folder in name order, one slot each; a second course with an id already taken is
    // refused, naming both files.
    static CourseFolder ReadFolder(const std::filesystem::path& folder);
    // ReadFolder's courses by map index, each file that fails logged as an error and left as an empty slot, so no
    // course after it changes its index.
    static std::vector<CoursePtr> LoadFolder(const std::filesystem::path& folder);
    // Logs as errors what of a read folder did not load: the listing, and each file that failed.
    static void LogFailures(const CourseFolder& read);
};

}  // namespace hopline
