#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"

namespace hopline {

// The player's taps for a headless race, read from a text file: one frame number per line, counted from the go
// signal (the first frame after it is 1). Blank lines and lines starting with '#' are skipped. The frames come
// back in order; a line that is not a positive whole number is an error naming the file and the line.
class TapScript {
public:
    static platform::Result<std::vector<std::int64_t>> Parse(std::string_view text, const std::string& file);
    static platform::Result<std::vector<std::int64_t>> Load(const std::filesystem::path& path);
};

}  // namespace hopline
