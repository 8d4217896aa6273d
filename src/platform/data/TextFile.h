#pragma once
#include <filesystem>
#include <string>

#include "platform/data/Result.h"

namespace hopline::platform {

// The whole content of a file as bytes, or why it could not be read (the error names the file).
Result<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace hopline::platform
