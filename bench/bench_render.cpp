// Frames drawn off-screen at the game's two portrait sizes: the window's default and the UI's reference
// resolution. Each frame runs the whole scene (animators, particles, a race's racers and screens) and waits until
// GL has finished drawing it.
#include <benchmark/benchmark.h>

#include <functional>

#include "app/FiguresScene.h"
#include "app/GameScene.h"
#include "app/Options.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "presentation/RacerClips.h"

namespace hopline::platform {
namespace {

// Runs `warmUp` frames (shaders, buffers and textures are made on the first ones), then times one frame per
// iteration.
void RenderFrames(benchmark::State& state, const std::function<void(Scene&)>& build, int warmUp) {
    Log::SetLevel(LogLevel::Warning);
    RacerClips::Register();
    DisplayOptions options;
    options.kind = DisplayKind::Offscreen;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    auto created = Display::Create(options);
    if (!created.display) {
        state.SkipWithError(("no off-screen GL: " + created.error).c_str());
        return;
    }
    Display& display = *created.display;
    Random::InitState(1);
    Scene scene;
    scene.AddSystem<Renderer>(scene, display);
    build(scene);
    for (int i = 0; i < warmUp; ++i) {
        scene.RunFrame(1.0f / 60.0f);
        display.Present();
    }
    for (auto _ : state) {
        scene.RunFrame(1.0f / 60.0f);
        display.Present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(display.rendererName());
}

void RenderFigures(benchmark::State& state) { RenderFrames(state, BuildFiguresScene, 3); }

// Eight racers on Canyon Walls with the race screen on top, timed from a few seconds after the go signal.
void RenderRace(benchmark::State& state) {
    PlayerPrefs::OpenInMemory();
    Options race;
    race.race = true;
    race.map = 1;
    race.racers = 8;
    race.playerBot = true;
    race.noAds = true;
    race.noAnalytics = true;
    RenderFrames(
        state, [&](Scene& scene) { BuildGameScene(scene, race); }, 400);
}

BENCHMARK(RenderFigures)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

BENCHMARK(RenderRace)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
}  // namespace hopline::platform

BENCHMARK_MAIN();
