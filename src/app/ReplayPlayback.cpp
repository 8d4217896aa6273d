/*
 * Checks that a recorded race can be run here, turns it into a request for the race runner and
 * later compares the outcome. The checks go in order, since the course file has to be found before
 * it can be hashed.
 */
#include "app/ReplayPlayback.h"

#include <fmt/format.h>

#include <string>

#include "app/CourseHash.h"
#include "app/ReplayCourse.h"

namespace hopline {

platform::Result<RaceRequest> ReplayPlayback::RequestFor(const Replay& replay,
                                                         const std::filesystem::path& courseFolder) {
    if (replay.version != HOPLINE_VERSION)
        return platform::Failure{fmt::format("the replay was made by version {} of the game; this is version {}",
                                             replay.version, HOPLINE_VERSION)};
    const std::optional<ReplayCourse::Place> place = ReplayCourse::Find(replay.course, courseFolder);
    if (!place)
        return platform::Failure{fmt::format("the replay's course {} is not among the game's courses", replay.course)};
    platform::Result<std::string> hash = CourseHash(courseFolder / place->file);
    if (!hash) return platform::Failure{hash.Error()};
    if (*hash != replay.courseHash)
        return platform::Failure{fmt::format(
            "the course {} has changed since the replay was made, so the replay cannot run on it", replay.course)};
    RaceRequest request;
    request.seed = replay.seed;
    request.startStates = replay.startStates;
    request.builtWithinFrame = replay.builtWithinFrame;
    request.mode = replay.mode;
    // The index comes from today's course list, so a course that has moved to another slot is
    // still found.
    request.map = place->map;
    request.racers = replay.racers;
    request.kind = replay.kind;
    request.laps = replay.laps;
    request.aiLevel = replay.aiLevel;
    request.taps = replay.taps;
    return request;
}

bool ReplayPlayback::Matches(const Replay& replay, const RaceResult& result) {
    // Both sides are text, so the format must be the recorder's: 0x2a has to become
    // 000000000000002a, or equal hashes would differ.
    return replay.traceHash == fmt::format("{:016x}", result.announcedTraceHash) &&
           replay.traceSteps == result.announcedTraceSteps;
}

}  // namespace hopline
