#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "app/Replay.h"
#include "platform/data/Result.h"

namespace hopline {

// A replay as a small JSON file. The file is outside input: it is read with limits on its size, its nesting and
// its number of taps, and its course must be a plain file name.
class ReplayFile {
public:
    static constexpr std::size_t MaxBytes = 1 << 20;
    static constexpr std::size_t MaxTaps = 100000;
    static constexpr int MaxDepth = 3;
    static constexpr std::size_t MaxPathPoints = 200000;

    static platform::Result<Replay> Parse(std::string_view text);
    static platform::Result<Replay> Load(const std::filesystem::path& path);
    static std::string Text(const Replay& replay);
    // Written beside the target and moved over it, so a crash never leaves half a replay.
    static platform::Result<bool> Save(const Replay& replay, const std::filesystem::path& path);
    // A course id (letters, digits and "_.-", not starting with a dot), or the course file name an older replay
    // names its course by: never a path.
    static bool IsPlainCourseName(const std::string& name);
};

}  // namespace hopline
