#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "course/CourseDefinition.h"
#include "platform/data/Result.h"

namespace hopline {

// Reads course files (data/courses/*.json) into course definitions. A course that does not read gives one error
// naming the file, the element and the field, and is left out; nothing here throws.
class CourseLoader {
public:
    using CoursePtr = std::shared_ptr<const CourseDefinition>;

    static platform::Result<CoursePtr> Parse(std::string_view text, const std::string& file);
    static platform::Result<CoursePtr> Load(const std::filesystem::path& path);
    // Every .json file of the folder in name order; each one that fails is logged as an error and skipped.
    static std::vector<CoursePtr> LoadFolder(const std::filesystem::path& folder);
};

}  // namespace hopline
