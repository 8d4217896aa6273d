#include "app/ReplayPlayback.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CourseHash.h"
#include "app/ReplayFile.h"
#include "course/CourseLoader.h"

namespace hopline {
namespace {

// The course's place in the folder (its map index): by id, or by file name for a replay of an older version.
std::optional<std::size_t> PlaceOf(const CourseFolder& folder, const std::string& course) {
    for (std::size_t i = 0; i < folder.slots.size(); ++i) {
        const CourseFolder::Slot& slot = folder.slots[i];
        if (slot.course && (slot.course->id == course || slot.file == course)) return i;
    }
    return std::nullopt;
}

}  // namespace

platform::Result<RaceRequest> ReplayPlayback::RequestFor(const Replay& replay,
                                                         const std::filesystem::path& courseFolder) {
    if (replay.version != HOPLINE_VERSION)
        return platform::Failure{fmt::format("the replay was made by version {} of the game; this is version {}",
                                             replay.version, HOPLINE_VERSION)};
    const CourseFolder courses = CourseLoader::ReadFolder(courseFolder);
    const std::optional<std::size_t> place = PlaceOf(courses, replay.course);
    if (!ReplayFile::IsPlainCourseName(replay.course) || !place)
        return platform::Failure{fmt::format("the replay's course {} is not among the game's courses", replay.course)};
    platform::Result<std::string> hash = CourseHash(courseFolder / courses.slots[*place].file);
    if (!hash) return platform::Failure{hash.Error()};
    if (*hash != replay.courseHash)
        return platform::Failure{fmt::format(
            "the course {} has changed since the replay was made, so the replay cannot run on it", replay.course)};
    RaceRequest request;
    request.seed = replay.seed;
    request.mode = replay.mode;
    request.map = static_cast<int>(*place);
    request.racers = replay.racers;
    request.aiLevel = replay.aiLevel;
    request.taps = replay.taps;
    return request;
}

bool ReplayPlayback::Matches(const Replay& replay, const RaceResult& result) {
    return replay.traceHash == fmt::format("{:016x}", result.announcedTraceHash) &&
           replay.traceSteps == result.announcedTraceSteps;
}

}  // namespace hopline
