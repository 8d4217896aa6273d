#pragma once
#include <filesystem>
#include <string>

#include "platform/data/Result.h"

namespace hopline {

// A hash of a course file's bytes as 16 hexadecimal digits: a replay runs only on the course it was made on.
platform::Result<std::string> CourseHash(const std::filesystem::path& file);

}  // namespace hopline
