#include "app/FrameLoop.h"

#include <chrono>

#include "app/GameScene.h"
#include "app/Options.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace hopline {
namespace {

std::uint64_t SeedFrom(const Options& options) {
    if (options.seed) return *options.seed;
    // The one place a clock is read: to pick a seed when none is given.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

int RunGame(const Options& options) {
    // Start-up speaks only of trouble; the game widens the log later if it wants to.
    platform::Log::SetLevel(platform::LogLevel::Warning);
    platform::Random::InitState(SeedFrom(options));
    platform::PlayerPrefs::OpenInDataDirectory(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt);
    platform::Scene scene;
    BuildGameScene(scene, options);
    platform::Time::SetTargetFrameRate(60);
    const float frameDelta = 1.0f / 60.0f;
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        scene.RunFrame(frameDelta);
        if (!options.headless && options.frames == 0) break;  // the window arrives with the renderer
    }
    return 0;
}

}  // namespace hopline
