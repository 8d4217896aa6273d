#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/data/Result.h"

namespace hopline::platform {

// The largest data file read: the texts of all eleven languages take under 30 KB, so 16 MiB is room for any
// honest file while a wrong one cannot fill memory.
inline constexpr std::size_t kMaxTextFileBytes = 16 * 1024 * 1024;

// The whole content of a file as bytes, or why it could not be read (the error names the file). Only a regular
// file of at most kMaxTextFileBytes is read: a pipe or a device would block start-up or never end.
Result<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace hopline::platform
