#pragma once
#include <filesystem>
#include <optional>

#include "platform/data/Result.h"

namespace hopline::platform {

// The game's folders under the XDG base directories. Player data: the given directory (the --data-dir option)
// when there is one, else $XDG_DATA_HOME/hopline, else ~/.local/share/hopline. The log: $XDG_STATE_HOME/hopline,
// else ~/.local/state/hopline. A data directory is created when missing.
class DataDirectory {
public:
    // A directory that cannot be found or created is warned about once per run, saying that progress will not be
    // saved; the caller then keeps its data in memory.
    static Result<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& chosen = std::nullopt);
    // Where the log file goes; not created here.
    static Result<std::filesystem::path> StateFolder();
};

}  // namespace hopline::platform
