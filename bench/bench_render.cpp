// Frames of the figures look-at scene drawn off-screen at the game's two portrait sizes: the window's
// default and the UI's reference resolution. Each frame runs the whole scene (animators, particles) and
// waits until GL has finished drawing it.
#include <benchmark/benchmark.h>

#include "app/FiguresScene.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "presentation/RacerClips.h"

namespace hopline::platform {
namespace {

void RenderFigures(benchmark::State& state) {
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
    BuildFiguresScene(scene);
    for (int i = 0; i < 3; ++i) {  // shaders, buffers and textures are made on the first frames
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

BENCHMARK(RenderFigures)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
}  // namespace hopline::platform

BENCHMARK_MAIN();
