#include "app/GameScene.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "app/Options.h"
#include "core/RaceScene.h"
#include "core/RaceStarter.h"
#include "platform/scene/Scene.h"
#include "progression/RemoteConfigController.h"
#include "progression/TournamentManager.h"

namespace hopline {
namespace {

// The game's data lies in data/ under the working directory unless HOPLINE_DATA names another folder.
std::filesystem::path DataFolder() {
    if (const char* data = std::getenv("HOPLINE_DATA")) return data;
    return "data";
}

}  // namespace

void BuildGameScene(platform::Scene& scene, const Options& options) {
    const auto dataDir = options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt;
    RemoteConfigController::InstallService(scene, options.remoteConfig, dataDir);
    scene.CreateGameObject("Tournaments")->AddComponent<TournamentManager>();
    RaceSceneSettings settings;
    settings.dataFolder = DataFolder();
    if (options.racers) settings.racerCount = std::max(settings.racerCount, *options.racers);
    settings.drawnFigures = !options.headless || options.screenshot.has_value();
    BuildRaceScene(scene, settings);

    // Until the menus exist the game opens straight into a race.
    auto* starter = scene.CreateGameObject("Race Starter")->AddComponent<RaceStarter>();
    starter->mapIndex = options.map;
    starter->racerCount = options.racers;
    if (options.mode == RequestedMode::BattleRoyale) starter->mode = GameMode::battleRoyale;
    if (options.mode == RequestedMode::FixedLap) starter->mode = GameMode::fixedLap;
}

}  // namespace hopline
