#include <cstdio>

#include "app/DataFolder.h"
#include "app/FrameLoop.h"
#include "app/HeadlessRace.h"
#include "app/LogFile.h"
#include "app/Options.h"
#include "app/ReplayRun.h"
#include "course/CourseLoader.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/scene/Log.h"
#include "presentation/RacerClips.h"

namespace {

// A --map past the last course is refused before the scene is built, in the window as in the headless race.
std::optional<std::string> CheckMap(const hopline::Options& options) {
    if (!options.map) return std::nullopt;
    return hopline::CheckMapAgainstCourses(options,
                                           hopline::CourseLoader::ReadFolder(hopline::GameDataFolder() / "courses"));
}

// Built navigation meshes are kept beside the player's data, so each course's mesh is built once per machine.
void UseNavMeshStore(const hopline::Options& options) {
    const auto chosen = options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt;
    hopline::platform::Result<std::filesystem::path> folder = hopline::platform::DataDirectory::Resolve(chosen);
    if (folder) hopline::platform::NavMeshCache::UseStore(*folder / "navmesh");
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = hopline::ParseOptions(argc, argv);
    if (parsed.exitCode) {
        std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    const hopline::Options& options = parsed.options;
    hopline::platform::Log::LockLevel(options.logLevel);
    hopline::LogFile::Open();
    hopline::platform::Log::Info("game data from {}", hopline::GameDataFolder().string());
    if (std::optional<std::string> error = CheckMap(options)) {
        std::fputs(error->c_str(), stderr);
        return 2;
    }
    // Before any racer or look-at scene reads its animator controller.
    hopline::RacerClips::Register();
    UseNavMeshStore(options);
    if (options.replayFile) return hopline::RunReplay(options);
    if (options.race && options.headless && !options.screenshot) return hopline::RunHeadlessRaces(options);
    return hopline::RunGame(options);
}
