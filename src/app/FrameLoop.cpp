#include "app/FrameLoop.h"

#include <chrono>
#include <cstdio>

#include "app/Options.h"
#include "app/SceneTable.h"
#include "app/StopSignal.h"
#include "platform/input/GameControllers.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/QuitRequest.h"

namespace hopline {
namespace {

constexpr float FixedFrame = 1.0f / 60.0f;

std::uint64_t SeedFrom(const Options& options) {
    if (options.seed) return *options.seed;
    // The one place a clock is read: to pick a seed when none is given.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

platform::DisplayOptions DisplayOptionsFor(const Options& options) {
    platform::DisplayOptions display;
    display.width = options.windowWidth;
    display.height = options.windowHeight;
    display.fullscreen = options.fullscreen;
    if (options.screenshot) {
        // A picture needs GL but no window on screen: off-screen when asked to be headless or when there is
        // no display server, else a hidden window; frames run as fast as they draw.
        display.kind = options.headless ? platform::DisplayKind::Offscreen : platform::DisplayKind::Auto;
        display.hidden = true;
        display.vsync = false;
        display.pace = false;
    } else {
        display.kind = options.headless ? platform::DisplayKind::Headless : platform::DisplayKind::Window;
    }
    return display;
}

bool BuildScene(platform::Scene& scene, const Options& options) {
    const NamedScene* named = SceneTable::Find(options.scene);
    if (!named) {
        platform::Log::Error("There is no scene named \"{}\"; the scenes are {}", options.scene, SceneTable::Names());
        return false;
    }
    named->build(scene, options);
    return true;
}

// Without a window, a frame budget or a picture nothing would ever end the run, so the player is told how to.
void AnnounceEndlessRun(const Options& options) {
    if (!options.headless || options.frames != 0 || options.screenshot) return;
    std::fputs("hopline: running the game headless with no end (no --frames, no --race); Ctrl+C stops it\n", stderr);
    StopSignal::Install();
}

// Frames until the window closes, the budget (0: none) is spent or a stop signal comes, each as long as the last
// one took.
void RunFrames(platform::Scene& scene, platform::Display& display, int frames) {
    float delta = FixedFrame;
    bool paused = false;
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        if (!display.PollEvents() || platform::QuitRequest::requested() || StopSignal::Requested()) {
            // Closing the window is leaving the game too, so whatever a pause schedules is scheduled now.
            if (!paused) scene.SetApplicationPaused(true);
            break;
        }
        // A minimised or unfocused window is the desktop's "the player has left the game for now".
        if (display.applicationPaused() != paused) scene.SetApplicationPaused(paused = !paused);
        scene.RunFrame(display.kind() == platform::DisplayKind::Window ? delta : FixedFrame);
        delta = display.Present();
    }
}

}  // namespace

int RunGame(const Options& options) {
    platform::Random::InitState(SeedFrom(options));
    platform::PlayerPrefs::OpenInDataDirectory(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir)
                                                               : std::nullopt);
    auto created = platform::Display::Create(DisplayOptionsFor(options));
    if (!created.display) {
        platform::Log::Error("No display: {}", created.error);
        return 1;
    }
    platform::Display& display = *created.display;
    if (display.kind() == platform::DisplayKind::Window) platform::GameControllers::Start();
    // The scene goes before the display, so the renderer lets go of GL while the context is still there.
    platform::Scene scene;
    auto& renderer = scene.AddSystem<platform::Renderer>(scene, display);
    platform::Time::SetTargetFrameRate(60);
    platform::QuitRequest::Clear();
    if (!BuildScene(scene, options)) return 2;
    if (options.screenshot) return platform::RenderScreenshot(scene, renderer, options.frames, *options.screenshot);
    AnnounceEndlessRun(options);
    RunFrames(scene, display, options.frames);
    return 0;
}

}  // namespace hopline
