#pragma once
#include <cstddef>

namespace hopline {

// The log file a player can send when something goes wrong: hopline.log in the XDG state folder
// ($XDG_STATE_HOME/hopline, by default ~/.local/state/hopline), rotated at MaxBytes with Files old ones kept.
class LogFile {
public:
    static constexpr std::size_t MaxBytes = 1024 * 1024;
    static constexpr std::size_t Files = 3;

    // A file that cannot be opened is warned about, and the log goes on to standard error alone.
    static void Open();
};

}  // namespace hopline
