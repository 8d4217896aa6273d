#pragma once
#include <filesystem>

#include "app/RaceResult.h"
#include "app/RaceRunner.h"
#include "app/Replay.h"
#include "platform/data/Result.h"

namespace hopline {

// Turns a replay into the race that runs it again, once it is sure that race is the one recorded: the same game
// version and the same course file, byte for byte.
class ReplayPlayback {
public:
    // The course is looked up by file name inside `courseFolder` only; the error says why the replay is refused.
    static platform::Result<RaceRequest> RequestFor(const Replay& replay, const std::filesystem::path& courseFolder);
    // The race ran as recorded: the same trace when the player's race was decided.
    static bool Matches(const Replay& replay, const RaceResult& result);
};

}  // namespace hopline
