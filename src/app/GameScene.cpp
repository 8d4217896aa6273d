#include "app/GameScene.h"

#include "ai/PlayerBot.h"
#include "app/DataFolder.h"
#include "app/DeviceLookAt.h"
#include "app/GameWorld.h"
#include "app/GhostRacer.h"
#include "app/Options.h"
#include "app/PauseLookAt.h"
#include "app/RaceScene.h"
#include "app/RaceStarter.h"
#include "app/ReplayRecorder.h"
#include "app/ScreenLookAt.h"
#include "movement/Controller.h"
#include "movement/RacerFactory.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "ui/GameScreens.h"
#include "ui/MenuPlayer.h"

namespace hopline {
namespace {

// Frames a screen stays before the menu player presses on: a short look in a picture, a reading pause in a run.
constexpr int kScreenshotPauseFrames = 5;

void AddRaceStarter(platform::Scene& scene, const Options& options) {
    auto* starter = scene.CreateGameObject("Race Starter")->AddComponent<RaceStarter>();
    starter->mapIndex = options.map;
    starter->racerCount = options.racers;
    if (options.mode == RequestedMode::BattleRoyale) starter->mode = GameMode::battleRoyale;
    if (options.mode == RequestedMode::FixedLap) starter->mode = GameMode::fixedLap;
}

void AddScreens(platform::Scene& scene, const Options& options, const RaceScene& race, bool drawn) {
    GameScreensSettings settings;
    settings.dataFolder = GameDataFolder();
    settings.game = race.game;
    settings.racers = race.racers;
    settings.drawModels = drawn;
    if (drawn) settings.modelAnimator = RacerFactory::LoadAnimator(settings.dataFolder / "animators" / "racer.json");
    BuildGameScreens(scene, settings);
    if (ScreenLookAt::Knows(options.scene))
        scene.CreateGameObject("Screen Look")->AddComponent<ScreenLookAt>()->screen = options.scene;
    // The look-at scenes of the matchmaking and the race walk there by themselves, as does a run without a
    // window that the player bot plays.
    if (options.device) scene.CreateGameObject("Device Look")->AddComponent<DeviceLookAt>()->device = *options.device;
    const bool paused = PauseLookAt::Knows(options.scene);
    if (paused) scene.CreateGameObject("Pause Look")->AddComponent<PauseLookAt>()->pad = options.scene == "pause-pad";
    const bool walk =
        options.scene == "search" || options.scene == "race" || paused || (options.headless && options.playerBot);
    if (!walk) return;
    auto* player = scene.CreateGameObject("Menu Player")->AddComponent<MenuPlayer>();
    player->races = options.races;
    if (options.screenshot) player->pauseFrames = kScreenshotPauseFrames;
}

// Every race the player finishes is kept beside the player's other data, and the best run on a course can run
// along as a ghost; a picture of a screen, or a game whose values live in memory only (a test), keeps nothing.
void AddReplays(platform::Scene& scene, const Options& options) {
    const platform::PrefsStore& prefs = platform::PlayerPrefs::Store();
    if (options.screenshot || prefs.InMemory()) return;
    const ReplayStore store(std::filesystem::path(prefs.Location()).parent_path() / "replays");
    auto* recorder = scene.CreateGameObject("Replay Recorder")->AddComponent<ReplayRecorder>();
    recorder->courseFolder = GameDataFolder() / "courses";
    recorder->store = store;
    auto* ghost = scene.CreateGameObject("Ghost Racer")->AddComponent<GhostRacer>();
    ghost->courseFolder = recorder->courseFolder;
    ghost->store = store;
}

}  // namespace

void BuildGameScene(platform::Scene& scene, const Options& options) {
    ScreenLookAt::PrepareStore(options.scene);
    const bool drawn = !options.headless || options.screenshot.has_value();
    RaceScene race = BuildGameWorld(scene, options, drawn);
    AddReplays(scene, options);
    // A race that plays itself: for a look at the game, or a demo on a screen.
    const bool bot = options.playerBot || options.scene == "race" || PauseLookAt::Knows(options.scene);
    if (bot && !race.racers.empty()) race.racers.front()->gameObject()->AddComponent<PlayerBot>();
    // --race in the window goes straight into races without the menus.
    if (options.race)
        AddRaceStarter(scene, options);
    else
        AddScreens(scene, options, race, drawn);
}

}  // namespace hopline
