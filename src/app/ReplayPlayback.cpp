#include "app/ReplayPlayback.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/CourseHash.h"
#include "app/ReplayFile.h"

namespace hopline {
namespace {

// The course files in the order the race manager loads them, so a file's place is its map index.
std::vector<std::string> CourseFiles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json") files.push_back(it->path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

platform::Result<RaceRequest> ReplayPlayback::RequestFor(const Replay& replay,
                                                         const std::filesystem::path& courseFolder) {
    if (replay.version != HOPLINE_VERSION)
        return platform::Failure{fmt::format("the replay was made by version {} of the game; this is version {}",
                                             replay.version, HOPLINE_VERSION)};
    const std::vector<std::string> courses = CourseFiles(courseFolder);
    const auto course = std::find(courses.begin(), courses.end(), replay.course);
    if (!ReplayFile::IsPlainCourseName(replay.course) || course == courses.end())
        return platform::Failure{fmt::format("the replay's course {} is not among the game's courses", replay.course)};
    platform::Result<std::string> hash = CourseHash(courseFolder / replay.course);
    if (!hash) return platform::Failure{hash.Error()};
    if (*hash != replay.courseHash)
        return platform::Failure{fmt::format(
            "the course {} has changed since the replay was made, so the replay cannot run on it", replay.course)};
    RaceRequest request;
    request.seed = replay.seed;
    request.startStates = replay.startStates;
    request.builtWithinFrame = replay.builtWithinFrame;
    request.mode = replay.mode;
    request.map = static_cast<int>(course - courses.begin());
    request.racers = replay.racers;
    request.kind = replay.kind;
    request.laps = replay.laps;
    request.aiLevel = replay.aiLevel;
    request.taps = replay.taps;
    return request;
}

bool ReplayPlayback::Matches(const Replay& replay, const RaceResult& result) {
    return replay.traceHash == fmt::format("{:016x}", result.announcedTraceHash) &&
           replay.traceSteps == result.announcedTraceSteps;
}

}  // namespace hopline
