#include "app/GameScene.h"

#include "ai/PlayerBot.h"
#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/RaceScene.h"
#include "app/RaceStarter.h"
#include "movement/Controller.h"
#include "platform/scene/Scene.h"

namespace hopline {

void BuildGameScene(platform::Scene& scene, const Options& options) {
    RaceScene race = BuildGameWorld(scene, options, !options.headless || options.screenshot.has_value());
    // A race that plays itself: for a look at the game, or a demo on a screen.
    if (options.playerBot && !race.racers.empty()) race.racers.front()->gameObject()->AddComponent<PlayerBot>();

    // Until the menus exist the game opens straight into a race.
    auto* starter = scene.CreateGameObject("Race Starter")->AddComponent<RaceStarter>();
    starter->mapIndex = options.map;
    starter->racerCount = options.racers;
    if (options.mode == RequestedMode::BattleRoyale) starter->mode = GameMode::battleRoyale;
    if (options.mode == RequestedMode::FixedLap) starter->mode = GameMode::fixedLap;
}

}  // namespace hopline
