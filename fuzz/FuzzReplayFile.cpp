// Replay files (replays/*.json in the player's data folder) read into replays.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "app/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hopline::fuzz::QuietLog();
    (void)hopline::ReplayFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
