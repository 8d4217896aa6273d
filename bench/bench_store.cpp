// The store's pictures, drawn off-screen: one item's picture made from its figure (the store draws a few of these
// in each frame until every tile has one), and whole frames of the open store with its turning preview.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/DataFolder.h"
#include "app/GameScene.h"
#include "app/Options.h"
#include "movement/RacerFactory.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "presentation/RacerClips.h"
#include "store/StoreItem.h"
#include "ui/ItemIcons.h"

namespace hopline {
namespace {

std::unique_ptr<platform::Display> OffscreenDisplay(benchmark::State& state, int width, int height) {
    platform::Log::SetLevel(platform::LogLevel::Warning);
    RacerClips::Register();
    platform::DisplayOptions options;
    options.kind = platform::DisplayKind::Offscreen;
    options.width = width;
    options.height = height;
    auto created = platform::Display::Create(options);
    if (!created.display) state.SkipWithError(("no off-screen GL: " + created.error).c_str());
    return std::move(created.display);
}

// A new shirt every iteration, so each one is posed and drawn rather than found among the kept pictures.
void StoreItemPicture(benchmark::State& state) {
    auto display = OffscreenDisplay(state, 64, 64);
    if (!display) return;
    platform::Scene scene;
    scene.AddSystem<platform::Renderer>(scene, *display);
    auto* icons = scene.CreateGameObject("Icons")->AddComponent<ItemIcons>();
    icons->modelAnimator = RacerFactory::LoadAnimator(GameDataFolder() / "animators" / "racer.json");
    StoreItem shirt;
    shirt.tshirtTexture = platform::Texture::Stripes(platform::Color32(230, 60, 60), platform::Color(1), 4);
    for (auto _ : state) {
        ++shirt.itemId;
        benchmark::DoNotOptimize(icons->PictureOf(shirt));
    }
}

// The shirt tab open once every tile has its picture: the preview is drawn into its picture every frame.
void StoreFrame(benchmark::State& state) {
    auto display = OffscreenDisplay(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!display) return;
    platform::Random::InitState(1);
    Options look;
    look.scene = "store";
    look.noAds = true;
    look.noAnalytics = true;
    platform::Scene scene;
    scene.AddSystem<platform::Renderer>(scene, *display);
    BuildGameScene(scene, look);
    for (int i = 0; i < 300; ++i) {
        scene.RunFrame(1.0f / 60.0f);
        display->Present();
    }
    for (auto _ : state) {
        scene.RunFrame(1.0f / 60.0f);
        display->Present();
    }
}

BENCHMARK(StoreItemPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(StoreFrame)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
}  // namespace hopline

BENCHMARK_MAIN();
