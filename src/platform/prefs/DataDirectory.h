#pragma once
#include <filesystem>
#include <optional>

#include "platform/data/Result.h"

namespace hopline::platform {

// Where the player's data lives: the given directory (the --data-dir option) when there is one, else
// $XDG_DATA_HOME/hopline, else ~/.local/share/hopline. The directory is created when missing.
class DataDirectory {
public:
    // A directory that cannot be found or created is warned about here; the caller then keeps its data in memory.
    static Result<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& chosen = std::nullopt);
};

}  // namespace hopline::platform
