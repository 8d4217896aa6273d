#include "app/GameScene.h"

#include "app/GameWorld.h"
#include "app/Options.h"
#include "core/RaceScene.h"
#include "core/RaceStarter.h"
#include "platform/scene/Scene.h"

namespace hopline {

void BuildGameScene(platform::Scene& scene, const Options& options) {
    BuildGameWorld(scene, options, !options.headless || options.screenshot.has_value());

    // Until the menus exist the game opens straight into a race.
    auto* starter = scene.CreateGameObject("Race Starter")->AddComponent<RaceStarter>();
    starter->mapIndex = options.map;
    starter->racerCount = options.racers;
    if (options.mode == RequestedMode::BattleRoyale) starter->mode = GameMode::battleRoyale;
    if (options.mode == RequestedMode::FixedLap) starter->mode = GameMode::fixedLap;
}

}  // namespace hopline
