/*
 * Assembles the world of a run in a fixed order: the remote values and the browser, then texts,
 * tours, services and sound, then the race scene, and last the world records. The records wait
 * because they are written into the game manager, which is only known once the race scene is
 * built. Tours or records that cannot be read cost a warning, not the run.
 */
#include "app/GameWorld.h"

#include <algorithm>
#include <optional>

#include "app/DataFolder.h"
#include "app/DesktopBrowser.h"
#include "app/GameAudio.h"
#include "app/GameServices.h"
#include "app/Options.h"
#include "app/RaceScene.h"
#include "core/GameManager.h"
#include "localisation/GameFonts.h"
#include "localisation/MultiLanguageControl.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "progression/RemoteConfigController.h"
#include "progression/TournamentManager.h"
#include "progression/Tours.h"
#include "progression/WorldRecordData.h"

namespace hopline {
namespace {

void AddTexts(platform::Scene& scene, const Options& options, const std::filesystem::path& data) {
    // The text file and the language are set on the class itself, ahead of the component that is
    // created below.
    MultiLanguageControl::SetLangTextsPath(data / "LangTexts.xml");
    MultiLanguageControl::SetLanguageFromCommandLine(options.language);
    auto* control = scene.CreateGameObject("Localisation")->AddComponent<MultiLanguageControl>();
    control->allFonts = GameFontFamilies();
}

// The shipped tours stand until the remote "TourInfos" brings four valid ones.
void AddTournaments(platform::Scene& scene, const std::filesystem::path& data) {
    auto* tournaments = scene.CreateGameObject("Tournaments")->AddComponent<TournamentManager>();
    platform::Result<Tours> tours = Tours::Load(data / "tours.json");
    // On failure the new component keeps whatever tours it was created with.
    if (tours)
        tournaments->tours = tours->tourInfos;
    else
        platform::Log::Warning("the built-in tours cannot be read: {}", tours.Error());
}

void LoadWorldRecords(GameManager* game, const std::filesystem::path& data) {
    // A race scene may come back without a game manager, and then there is nowhere to put the
    // records.
    if (!game) return;
    platform::Result<WorldRecordData> records = WorldRecordData::Load(data / "world_records.json");
    if (records)
        game->worldRecord = *records;
    else
        platform::Log::Warning("the world records cannot be read: {}", records.Error());
}

}  // namespace

RaceScene BuildGameWorld(platform::Scene& scene, const Options& options, bool drawnFigures) {
    const std::filesystem::path data = GameDataFolder();
    const auto dataDir = options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt;
    RemoteConfigController::InstallService(scene, options.remoteConfig, dataDir,
                                           data / RemoteConfigController::kShippedAnswerFile);
    // Static because the services keep a plain pointer to it: it outlives each scene, and a run
    // that builds several scenes shares the one browser.
    static DesktopBrowser browser;
    RaceManagerServices::browser = &browser;
    AddTexts(scene, options, data);
    AddTournaments(scene, data);
    AddGameServices(scene, options);
    AddGameAudio(scene, options, data);
    RaceSceneSettings settings;
    settings.dataFolder = data;
    // The request can raise the number of racers but not lower it: were the default 8, asking for
    // 12 gives 12 and asking for 3 leaves 8.
    if (options.racers) settings.racerCount = std::max(settings.racerCount, *options.racers);
    settings.drawnFigures = drawnFigures;
    RaceScene race = BuildRaceScene(scene, settings);
    LoadWorldRecords(race.game, data);
    return race;
}

}  // namespace hopline
