#include "app/FrameLoop.h"

#include <chrono>

#include "app/FiguresScene.h"
#include "app/GameScene.h"
#include "app/Options.h"
#include "app/TextScene.h"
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
    if (IsGameScene(options.scene)) {
        BuildGameScene(scene, options);
        return true;
    }
    if (options.scene == "text") {
        BuildTextScene(scene, options);
        return true;
    }
    if (options.scene == "figures") {
        BuildFiguresScene(scene);
        return true;
    }
    platform::Log::Warning("There is no test scene named \"{}\"", options.scene);
    return false;
}

// Frames until the window closes or the budget (0: none) is spent, each as long as the last one took.
void RunFrames(platform::Scene& scene, platform::Display& display, int frames) {
    float delta = FixedFrame;
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        if (!display.PollEvents() || platform::QuitRequest::requested()) break;
        scene.RunFrame(display.kind() == platform::DisplayKind::Window ? delta : FixedFrame);
        delta = display.Present();
    }
}

}  // namespace

int RunGame(const Options& options) {
    // Start-up speaks only of trouble; the game widens the log later if it wants to.
    platform::Log::SetLevel(platform::LogLevel::Warning);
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
    RunFrames(scene, display, options.frames);
    return 0;
}

}  // namespace hopline
