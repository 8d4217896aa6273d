#include "app/FrameLoop.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>

#include "app/FrameLoopSteps.h"
#include "app/Options.h"
#include "app/SceneTable.h"
#include "app/StopSignal.h"
#include "platform/input/GameControllers.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Display.h"
#include "platform/render/FrameTimes.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/QuitRequest.h"
#include "platform/ui/RectTransform.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

// The counter shows the mean of this many frames, renewed as often, so its figures can be read.
constexpr int FpsSpan = 15;

std::uint64_t SeedFrom(const Options& options) {
    if (options.seed) return *options.seed;
    // A clock picks the seed only when none is given.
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

// The frame-rate counter: a small dark box in the top-left corner, over every screen.
platform::Label* AddFpsCounter(platform::Scene& scene) {
    platform::Canvas* canvas = platform::Canvas::Create(scene, "Frame Rate Canvas");
    canvas->sortingOrder = 1000;
    platform::RectTransform* box = platform::Canvas::CreateElement(scene, "Frame Rate", canvas->transform());
    box->SetAnchors({0, 1}, {0, 1});
    box->SetPivot({0, 1});
    box->SetSize({330, 60});
    box->SetAnchoredPosition({12, -12});
    auto* backing = box->gameObject()->AddComponent<platform::Image>();
    backing->color = platform::Color(0, 0, 0, 0.55f);
    backing->raycastTarget = false;
    platform::RectTransform* text = platform::Canvas::CreateElement(scene, "Frame Rate Text", box->transform());
    text->Stretch();
    auto* label = text->gameObject()->AddComponent<platform::Label>();
    label->fontSize = 38;
    label->enableWordWrapping = false;
    label->raycastTarget = false;
    return label;
}

void ShowFrameRate(platform::Label& counter, const platform::FrameTimes& times) {
    if (times.count() % FpsSpan != 0) return;
    const float seconds = times.MeanOfLast(FpsSpan);
    counter.SetText(fmt::format("{:.0f} fps  {:.1f} ms", seconds > 0 ? 1 / seconds : 0.0f, seconds * 1000));
}

// The game's frames after a drawn one: in the window as many fixed frames as its real length made due (a fast
// screen may draw again first, showing the game as it stands), without one always exactly one. Only the last
// of them is drawn, since only it is shown.
void StepGame(platform::Scene& scene, platform::Renderer& renderer, FrameLoopSteps& steps, bool window, float delta) {
    const int due = window ? steps.Add(delta) : 1;
    for (int i = 0; i < due; ++i) {
        renderer.SetHeld(i + 1 < due);
        scene.RunFrame(FrameLoopSteps::FrameSeconds);
    }
    if (due == 0) renderer.Render();
}

// Frames until the window closes, the budget (0: none) is spent or a stop signal comes. Each drawn frame's real
// length is kept for the counter and the report.
void RunFrames(platform::Scene& scene, platform::Renderer& renderer, platform::Display& display,
               const Options& options) {
    const int frames = options.frames;
    platform::Label* counter = options.showFps ? AddFpsCounter(scene) : nullptr;
    platform::FrameTimes times;
    FrameLoopSteps steps;
    auto frameStart = std::chrono::steady_clock::now();
    float delta = FrameLoopSteps::FrameSeconds;
    bool paused = false;
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        if (!display.PollEvents() || platform::QuitRequest::requested() || StopSignal::Requested()) {
            // Closing the window is leaving the game too, so whatever a pause schedules is scheduled now.
            if (!paused) scene.SetApplicationPaused(true);
            break;
        }
        // A minimised or unfocused window is the desktop's "the player has left the game for now".
        if (display.applicationPaused() != paused) scene.SetApplicationPaused(paused = !paused);
        StepGame(scene, renderer, steps, display.kind() == platform::DisplayKind::Window, delta);
        if (frame == 0 && display.kind() != platform::DisplayKind::Window)
            RemoteConfigController::FinishPendingFetch(scene);
        delta = display.Present();
        const auto now = std::chrono::steady_clock::now();
        times.Add(std::chrono::duration<float>(now - frameStart).count());
        frameStart = now;
        if (counter) ShowFrameRate(*counter, times);
    }
    if (options.frameReport) std::printf("hopline: %s\n", times.Report().c_str());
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
    RunFrames(scene, renderer, display, options);
    return 0;
}

}  // namespace hopline
