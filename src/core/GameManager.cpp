/*
 * Takes a race from the choice of map to the go signal, and holds the gold, the map order and the
 * mode flags of the current race. InitGame turns the remote configuration into map list, win
 * points and tours; the start methods then settle mode, racers and laps. StartGame clears the last
 * results, has CreateLevel replace the course copy and starts the countdown, which ends by raising
 * GameStartedEvent. Tournament and record races reach StartGame through AtEndOfFrame. Map numbers
 * count from 1 and course indices from 0, so values shift by one between mapList and levels.
 */
#include "core/GameManager.h"

#include <algorithm>

#include "ai/AIPlayerNew.h"
#include "ai/CourseNavMesh.h"
#include "ai/DirectionArrowManager.h"
#include "ai/NavMeshManager.h"
#include "core/RaceManagerServices.h"
#include "core/RacerRaceLink.h"
#include "core/RankingManager.h"
#include "course/CourseBuilder.h"
#include "course/CourseDefinition.h"
#include "localisation/MultiLanguageControl.h"
#include "movement/Controller.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "presentation/CameraFollower.h"
#include "progression/AILevels.h"
#include "progression/DailyLoginManager.h"
#include "progression/IntListText.h"
#include "progression/MapRecordManager.h"
#include "progression/PlayerPrefKeys.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "progression/TournamentManager.h"
#include "progression/Tours.h"
#include "progression/Values.h"

namespace hopline {
namespace {

using Remote = RemoteConfigController;
using Services = RaceManagerServices;

constexpr const char* kBuiltInLevelWinPoints = "1,2,10000";
constexpr const char* kBuiltInMapIDList = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";

// A remote JSON text that was never set is empty, which is no value rather than bad JSON: it reads as nothing
// without a warning. A text that is there and cannot be read is warned about with `warning` + the text.
template <class T>
std::optional<T> ReadRemoteJson(const std::string& text, const std::string& warning) {
    if (text.empty()) return std::nullopt;
    platform::Result<T> parsed = platform::FromJson<T>(text);
    if (!parsed) {
        platform::Log::Warning(warning + text);
        return std::nullopt;
    }
    return std::move(*parsed);
}

}  // namespace

void GameManager::Awake() {
    // A second instance that fails the claim stops here, and Start and OnDestroy test the same
    // flag, so it neither subscribes nor clears slots that belong to the first.
    _duplicate = !platform::SceneSingleton::Claim(Instance, this);
    if (_duplicate) return;
    ProgressionServices::race = this;
    RacerRaceLink::Open(*this);
    platform::Time::SetTargetFrameRate(60);
    // A player with no stored balance begins with 200.
    _goldCount = platform::PlayerPrefs::GetInt(PlayerPrefKeys::GoldCount, 200);
    // Until loading has finished the race is described by the classic switch alone.
    gameMode = Remote::ClassicModeOn ? GameMode::fixedLap : GameMode::battleRoyale;
    activePlayerCount = Remote::ClassicModeOn ? 5 : Remote::BattleRoyalePlayerCount;
}

void GameManager::Start() {
    if (_duplicate) return;
    platform::Log::SetLevel(platform::LogLevel::Warning);
    SubscribeSeasonManager(true);
    SubscribeDrivers(true);
    Controller::LapFinishedEvent.Subscribe(this, &GameManager::OnPlayerFinished);
    currentLevelIndex = 0;
    mapID = "Map 1";
    SetPlayerRanksForStart();
}

void GameManager::Update() { MapRecordManager::Instance().MyUpdate(); }

void GameManager::OnDestroy() {
    if (_duplicate) return;
    Controller::LapFinishedEvent.Unsubscribe(this, &GameManager::OnPlayerFinished);
    RacerRaceLink::Close(*this);
    SubscribeSeasonManager(false);
    SubscribeDrivers(false);
    // Cleared only while it still points here, so another race object that has taken the slot
    // keeps it.
    if (ProgressionServices::race.Get() == this) ProgressionServices::race = nullptr;
    platform::SceneSingleton::Release(Instance, this);
}

// The finish screen and the progress bar read the season state in their own handlers of these events, so the season
// manager's handlers go ahead of theirs whichever object had its first frame first.
void GameManager::SubscribeSeasonManager(bool subscribe) {
    SeasonManager& seasons = SeasonManager::Instance();
    if (subscribe) {
        GameFinishedEvent.SubscribeFirst(&seasons, &SeasonManager::OnGameFinished);
        LoadingFinishedEvent.SubscribeFirst(&seasons, &SeasonManager::OnGameLoaded);
    } else {
        GameFinishedEvent.Unsubscribe(&seasons, &SeasonManager::OnGameFinished);
        LoadingFinishedEvent.Unsubscribe(&seasons, &SeasonManager::OnGameLoaded);
    }
}

// Every computer racer's driver forgets its armed jump at each start signal.
void GameManager::SubscribeDrivers(bool subscribe) {
    for (Controller* racer : players) {
        // A racer without this component has no driver to tell, and is skipped on subscribing and
        // unsubscribing alike.
        auto* driver = racer->GetComponent<AIPlayerNew>();
        if (!driver) continue;
        if (subscribe)
            GameStartedEvent.Subscribe(driver, &AIPlayerNew::GameManager_GameStartedEvent);
        else
            GameStartedEvent.Unsubscribe(driver, &AIPlayerNew::GameManager_GameStartedEvent);
    }
}

void GameManager::OnApplicationPause(bool paused) {
    // Only going into the pause sends the reminder; coming back from it returns here.
    if (!paused || !Remote::DailyLoginOn || !Services::notifications) return;
    Services::notifications->SendNotification(MultiLanguageControl::GetText("rewardReady"),
                                              MultiLanguageControl::GetText("getDailyReward"),
                                              DailyLoginManager::Instance().GetRemainingSecond());
}

void GameManager::SetGoldCount(int value) {
    // An unchanged value neither writes the preference nor raises the event. For a new one the
    // event comes last, so a handler that reads the count or the preference finds the new value.
    if (value == _goldCount) return;
    _goldCount = value;
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::GoldCount, value);
    GoldCountChanged.Invoke(value);
}

int GameManager::LastBonusLevelID() { return Values::LastBonusLevelID(); }
void GameManager::SetLastBonusLevelID(int value) { Values::SetLastBonusLevelID(value); }
int GameManager::LastPlayedBonusLevelID() { return platform::PlayerPrefs::GetInt("LastPlayedBonusLevelID", 0); }
void GameManager::SetLastPlayedBonusLevelID(int value) {
    platform::PlayerPrefs::SetInt("LastPlayedBonusLevelID", value);
}

std::vector<Controller*> GameManager::GetActivePlayers() const {
    std::vector<Controller*> active;
    for (Controller* racer : players)
        if (racer->PlayerIsActive()) active.push_back(racer);
    return active;
}

// Counts by PlayerIsActive, while GetLivePlayerCount counts by IsInRace; the two are separate
// tests and one does not stand in for the other.
int GameManager::GetActivePlayerOnGame() const { return static_cast<int>(GetActivePlayers().size()); }

int GameManager::GetLivePlayerCount() const {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](Controller* r) { return r->IsInRace(); }));
}

// Walks mapList in its own order and returns the index of the first map not completed. With the
// list 3, 1, 2 and index 2 completed, number 3 is passed over and number 1 gives 0. When every map
// is completed it returns 0, where FirstUncompletedMap draws one at random.
int GameManager::GetCurrentMapID() const {
    const std::vector<int> completed = Values::GetCompletedMapIDs();
    for (int number : mapList)
        if (std::find(completed.begin(), completed.end(), number - 1) == completed.end()) return number - 1;
    return 0;
}

std::string GameManager::GetPlayerName() { return Values::Nickname(); }
void GameManager::UpdatePlayerCharacterForTournament() {
    if (!players.empty()) players[0]->UpdateCharacterForTournament();
}

void GameManager::SavePlayerName(const std::string& name) { Values::SetNickname(name); }

void GameManager::LoadingFinished() {
    // Must come before the event, whose handlers may read the mode, map list and tours that
    // InitGame sets.
    InitGame();
    LoadingFinishedEvent.Invoke();
}

void GameManager::InitGame() {
    gameMode = Remote::ClassicModeOn ? GameMode::fixedLap : GameMode::battleRoyale;
    activePlayerCount = Remote::ClassicModeOn ? 5 : Remote::BattleRoyalePlayerCount;
    // Overrides the mode before it is copied to defaultGameMode below, so the normal races of such
    // a build are fixed-lap too.
    if (MapRecordDebugBuild) {
        gameMode = GameMode::fixedLap;
        Remote::ShowRecordOnFinishUi = true;
    }
    // Bonus, tournament and record races overwrite gameMode; StartSearching brings it back from
    // this copy for the next normal race.
    defaultGameMode = gameMode;

    if (auto* light = lightSource.Get()) light->shadows = Remote::ShadowOnStatus;
    lapCount = 3;
    platform::Log::Info("lap count: {} --- {}", lapCount, GameModeName(gameMode));
    if (CameraFollower* follower = Follower()) follower->ChangeZDistance(Remote::CameraDistance);

    // The built-in text is written into the configuration itself, so whoever reads these fields
    // later sees the same list as the code below.
    if (Remote::levelWinPoints.empty()) Remote::levelWinPoints = kBuiltInLevelWinPoints;
    if (Remote::MapIDList.empty()) Remote::MapIDList = kBuiltInMapIDList;

    platform::Log::Info("****************** " + Remote::levelInfoJson);
    // Stays empty when the text is unset or unreadable; GetPlayerCountOnBattleRoyale then answers
    // with the remote default.
    lpi = ReadRemoteJson<LevelPlayerInfo>(Remote::levelInfoJson, "json failed: ");

    levelWinPoints = ReadIntList(Remote::levelWinPoints, "levelWinPoints");
    // Emptied first, so that loading a second time does not list the maps twice.
    mapList.clear();
    // The game's own list names the maps of every build, so before a fetch a build with fewer courses skips some
    // quietly; a fetched list that names a missing course is an author's mistake to be seen.
    const platform::LogLevel skipLevel = Remote::ValueTaken ? platform::LogLevel::Warning : platform::LogLevel::Info;
    for (int number : ReadIntList(Remote::MapIDList, "MapIDList")) {
        // A map number names a course by its place from 1; anything outside the courses would build nothing.
        if (number > static_cast<int>(levels.size()) || number < 1) {
            platform::Log::Write(skipLevel, fmt::format("map id limit exceeded: {}", number));
            continue;
        }
        if (!levels[static_cast<std::size_t>(number - 1)]) {
            platform::Log::Warning("map {} left out of the map order: its course did not load", number);
            continue;
        }
        mapList.push_back(number);
    }

    // Runs once, guarded by the stored flag, and needs mapList filled by the loop above. It marks
    // the maps before the current season's as completed: in season 4, i runs from 0 to 2 and the
    // first three maps of the list are stored, each as its number less one. A season beyond the
    // end of the list stops at the last map.
    if (!Values::OldUserCompletedMapIDsOperationFinished()) {
        const int season = SeasonManager::CurrentSeason();
        for (int i = 0; i <= season - 2 && i < static_cast<int>(mapList.size()); ++i)
            AddCompletedMapIDsToPrefs(mapList[i] - 1);
        Values::SetOldUserCompletedMapIDsOperationFinished(true);
    }

    AILevels::Instance().ApplyStartOfGame();
    platform::Log::Info("AILevels.Instance().CurrentAILevel: {}", AILevels::Instance().CurrentAILevel());

    if (Services::themes) Services::themes->ChangeBackgroundType(Remote::BackgroundType);
    if (Services::panels) Services::panels->CheckForBonusLevel();
    if (TournamentManager::instance) TournamentManager::instance->SetAilevelsFromRemoteConfig();
    ApplyTours();
}

void GameManager::ApplyTours() {
    std::optional<Tours> parsed = ReadRemoteJson<Tours>(Remote::TourInfos, "tour info cannot be parsed: ");
    if (!parsed) return;
    std::vector<TourInfo> tours;
    for (TourInfo& tour : parsed->tourInfos) {
        if (tour.tourID < 0 || tour.tourID > 3) {
            platform::Log::Warning("tour id limit exceeded: {}", tour.tourID);
            continue;
        }
        // Drops ids without a loaded course: with 15 courses, 16 goes, and so does 7 if the
        // seventh did not load. The two range tests come before the lookup and keep id - 1 inside
        // the list.
        std::erase_if(tour.mapIds, [&](int id) {
            return id > static_cast<int>(levels.size()) || (id >= 1 && !levels[static_cast<std::size_t>(id - 1)]);
        });
        tours.push_back(tour);
    }
    // The tours are replaced as a set of four or not at all. If four arrive and one has id 7,
    // three are left and the tournament manager keeps the tours it had.
    if (tours.size() == 4 && TournamentManager::instance) TournamentManager::instance->tours = std::move(tours);
}

void GameManager::AddCompletedMapIDsToPrefs(int id) { Values::AddCompletedMapID(id); }

bool GameManager::ShouldGoBonusMode() const {
    const int season = SeasonManager::CurrentSeason();
    // A frequency of 0 or less would divide by nothing: such a remote value offers no bonus race.
    if (Remote::BonusModeFrequency <= 0) return false;
    // With a frequency of 3, seasons 1, 4 and 7 pass the remainder test, and only at stage 0. A
    // bonus race stores season - 1 when it starts, so the last test then refuses another in the
    // same season unless restartBonusLevel is set. In season 1 the default of 0 is not below 0, so
    // without a restart the first offer comes in season 4.
    return (season - 1) % Remote::BonusModeFrequency == 0 && SeasonManager::CurrentStage() == 0 &&
           (restartBonusLevel || LastPlayedBonusLevelID() < season - 1);
}

// Chooses between a bonus race, which it starts itself through StartGame, and a normal race, for
// which it settles mode, map, racers and laps and then raises StartSearchingEvent.
void GameManager::StartSearching() {
    isTournamentGame = false;
    isRecordMode = false;
    SetPlayerRanksForStart();
    const int season = SeasonManager::CurrentSeason();
    platform::Log::Info("current season: {}", season);
    if (ShouldGoBonusMode()) {
        platform::Log::Info("go to bonus mode");
        // Set before ChooseMapID, which reads it to take the last map again instead of choosing a
        // new one.
        isBonusMode = true;
        ChooseMapID();
        activePlayerCount = 1;
        auto startBonusRace = [this, season] {
            gameMode = GameMode::fixedLap;
            // A remote lap count of 0 or less gives two laps.
            lapCount = Remote::LapCountOnBonus > 0 ? Remote::LapCountOnBonus : 2;
            // Written when the race starts, not when it is chosen. The season was captured by
            // value, so the mark belongs to the season the offer was judged by, even if the
            // loading screen calls back later.
            SetLastPlayedBonusLevelID(season - 1);
            if (Services::panels) {
                Services::panels->HideBonusLoading();
                Services::panels->ShowGamePlayPanel();
            }
            // The 0 is not used: without a custom map, CreateLevel takes currentMapIndex, which
            // ChooseMapID has set.
            StartGame(0, false);
        };
        // With no panels there is no loading screen to call back, so the race starts at once.
        if (!Services::panels) return startBonusRace();
        Services::panels->ShowEmptyPanel();
        Services::panels->StartBonusLoading(startBonusRace);
        return;
    }
    // With no handler nobody would take the search further, so it ends before the map, mode and
    // racer count change.
    if (StartSearchingEvent.HandlerCount() == 0) return;
    platform::Log::Info("go to normal mode");
    isBonusMode = false;
    gameMode = defaultGameMode;
    // Comes before the racer count, which battle royale looks up by the map just chosen: index 4
    // is asked for as map 5.
    ChooseMapID();
    if (Services::developer && Services::developer->isOnePlayer())
        activePlayerCount = 1;
    else
        activePlayerCount = gameMode == GameMode::fixedLap ? 4 : GetPlayerCountOnBattleRoyale(currentMapIndex + 1);
    lapCount = 3;
    StartSearchingEvent.Invoke();
}

void GameManager::StartGame(int mapId, bool useCustomMap) {
    // A custom theme from the developer settings blocks both theme changes; the background type
    // below is applied either way.
    if (!(Services::developer && Services::developer->useCustomTheme()) && Services::themes) {
        if (Remote::NewTheme)
            Services::themes->ChangeNewTheme();
        else
            Services::themes->ChangeTheme();
    }
    if (Services::themes) Services::themes->ChangeBackgroundType(Remote::BackgroundType);
    finishedPlayers.clear();
    if (RankingManager::Instance) RankingManager::Instance->ResetRanking();
    CreateLevel(mapId, useCustomMap);
    // CreateLevel leaves currentLevel null when it finds no course to build. Going on would count
    // down to a race without a course.
    if (!currentLevel) return;
    // One countdown per race: a race started again before its go signal counts down once.
    StopCoroutine(_countdown);
    _countdown = StartCoroutine(CountdownToStart());
}

void GameManager::StartGameForTournament(const std::string& opponentName) {
    isRecordMode = false;
    activePlayerCount = 2;
    isTournamentGame = true;
    isBonusMode = false;
    // Seat 0 is the player and seat 1 the opponent, which matches the racer count of 2:
    // SetActivePlayers fills seats from the front.
    if (players.size() > 0) players[0]->SetPlayer(GetPlayerName());
    if (players.size() > 1) players[1]->SetPlayer(opponentName);
    TourInfo* tour = TournamentManager::instance ? TournamentManager::instance->GetCurrentTourInfo() : nullptr;
    if (!tour) {
        platform::Log::Warning("tournament match without a current tour");
        return;
    }
    // Read now and captured by value, so the match keeps this map even if the tour's active map
    // changes before the frame ends.
    const int map = tour->GetCurrentActiveMapID();
    StartCoroutine(AtEndOfFrame([this, map] {
        gameMode = GameMode::fixedLap;
        lapCount = Remote::TournamentMatchLapCount;
        if (Services::panels) Services::panels->ShowGamePlayPanel();
        StartGame(map, true);
    }));
}

void GameManager::StartGameToWorldRecord(int mapID) {
    platform::Log::Info("start map: {} to break record", mapID);
    activePlayerCount = 1;
    isBonusMode = false;
    isTournamentGame = false;
    isRecordMode = true;
    // The attempt's time is the record of the course it is run on, not of the last normal race's course.
    if (!levels.empty()) currentMapIndex = CourseIndex(mapID);
    if (Services::panels) Services::panels->ShowEmptyPanel();
    StartCoroutine(AtEndOfFrame([this, mapID] {
        gameMode = GameMode::fixedLap;
        lapCount = 3;
        if (Services::panels) Services::panels->ShowGamePlayPanel();
        StartGame(mapID, true);
    }));
}

// The action is taken by value so that it is kept in the coroutine's own frame. The callers pass
// temporaries, and a reference to one would dangle once the caller has returned and the wait is
// over.
platform::Task GameManager::AtEndOfFrame(std::function<void()> action) {
    co_await platform::WaitForEndOfFrame();
    action();
}

// Wraps an index into the course list, negative ones included. With 15 courses 16 gives 1, and -1
// gives 14: C++ leaves -1 % 15 at -1, and the added count lifts it. The list must not be empty, or
// the remainder divides by zero, so both callers test for that first.
int GameManager::CourseIndex(int index) const {
    const int count = static_cast<int>(levels.size());
    return ((index % count) + count) % count;
}

// A map whose course did not load is raced on the first course that did, with a warning.
const CourseDefinition* GameManager::LoadedCourse(int index) const {
    // Expects an index already wrapped by CourseIndex, as it is used without a range test. The
    // pointer returned is borrowed from levels, and is null only when no course at all has loaded.
    if (levels[static_cast<std::size_t>(index)]) return levels[static_cast<std::size_t>(index)].get();
    const auto loaded =
        std::find_if(levels.begin(), levels.end(), [](const auto& course) { return course != nullptr; });
    if (loaded == levels.end()) return nullptr;
    platform::Log::Warning("map {} has no course (its file did not load); racing {} instead", index + 1,
                           (*loaded)->name);
    return loaded->get();
}

void GameManager::CreateLevel(int mapId, bool useCustomMap) {
    // Comes first because BuildLevel gives the new course the list of active racers.
    SetActivePlayers();
    if (Level* previous = currentLevel.Get()) {
        // Unsubscribed before it is destroyed, so that no later start or finish event calls a
        // course that is gone.
        FollowRace(previous, false);
        scene()->Destroy(previous->gameObject());
    }
    // Cleared before the checks below, so each early return leaves it null, which is how StartGame
    // learns that there is no race.
    currentLevel = nullptr;
    if (levels.empty()) {
        platform::Log::Error("no course to build: the course list is empty");
        return;
    }
    const CourseDefinition* course = LoadedCourse(CourseIndex(useCustomMap ? mapId : currentMapIndex));
    if (!course) {
        platform::Log::Error("no course to build: no course file loaded");
        return;
    }
    currentLevel = BuildLevel(*course);
    Level* level = currentLevel.Get();
    // Raised before the racers are moved to the start and before the gold type is set, so a
    // handler cannot count on either yet.
    LevelCreatedEvent.Invoke(level);
    for (Controller* racer : players) {
        racer->transform()->SetPosition(level->GetStartPosition());
        racer->SetStartDirection(level->startDirection);
        if (racer->isAIPlayer) AssignHardness(racer);
    }
    if (RankingManager::Instance) RankingManager::Instance->SetRanking();
    if (CameraFollower* follower = Follower()) follower->SetCamera();
    // The bonus race goes ahead of the remote switch: it gets its gold even with InGameGold off.
    if (isBonusMode)
        level->SetGoldType(LevelGoldType::Bonus);
    else
        level->SetGoldType(Remote::InGameGold ? LevelGoldType::Normal : LevelGoldType::None);
}

// A fresh copy of the course with what the computer racers need, the racers of its race and its live ranking.
Level* GameManager::BuildLevel(const CourseDefinition& course) {
    Level* level = CourseBuilder::Instantiate(course, *scene(), [&course](platform::GameObject& root) {
        DirectionArrowManager::AddTo(root, course);
        CourseNavMesh::AddTo(root, course);
    });
    level->ShowProps(Services::developer && Services::developer->useProps());
    // Taken at this moment, so the seats have to be settled before the course is built.
    level->players = GetActivePlayers();
    // A bonus race has a single racer, so there is no order to work out.
    if (auto* ranking = level->GetComponent<NavMeshManager>()) ranking->ranksRacers = !isBonusMode;
    FollowRace(level, true);
    return level;
}

// The course copy hears of its race's start and end from the race manager, which knows when it is replaced.
void GameManager::FollowRace(Level* level, bool follow) {
    // The two branches must stay mirror images. An event added above and forgotten below would go
    // on calling the course after CreateLevel has destroyed it.
    if (follow) {
        GameStartedEvent.Subscribe(level, &Level::OnGameStarted);
        GameFinishedEvent.Subscribe(level, &Level::OnGameFinished);
    } else {
        GameStartedEvent.Unsubscribe(level, &Level::OnGameStarted);
        GameFinishedEvent.Unsubscribe(level, &Level::OnGameFinished);
    }
}

void GameManager::AssignHardness(Controller* racer) const {
    // isTournamentGame must therefore be set before the course is created; the start methods do so
    // before they reach StartGame.
    int hardness = isTournamentGame && TournamentManager::instance
                       ? AILevels::DrawTournamentHardness(TournamentManager::instance->GetAiLevel())
                       : AILevels::Instance().DrawHardness();
    // A developer value above 0 replaces either draw; 0 leaves the drawn hardness as it is.
    if (Services::developer && Services::developer->aiValue() > 0) hardness = Services::developer->aiValue();
    racer->SetAIHardness(hardness);
}

void GameManager::SetActivePlayers() {
    // With no racers the correction below is skipped, since std::clamp needs its lower bound, 1,
    // not to exceed the upper one. Otherwise, with five seats, a count of 8 becomes 5 and a count
    // of 0 becomes 1.
    const int seats = static_cast<int>(players.size());
    // The race is decided among the racers that exist, so its count must be theirs, never more or none.
    if (seats > 0 && (activePlayerCount < 1 || activePlayerCount > seats)) {
        platform::Log::Warning("{} racers asked for, the scene has {}; racing {}", activePlayerCount, seats,
                               std::clamp(activePlayerCount, 1, seats));
        activePlayerCount = std::clamp(activePlayerCount, 1, seats);
    }
    // Seats are filled from the front: with five racers and a count of 4, seats 0 to 3 race and
    // seat 4 is switched off. As the count is at least 1 by now, the racer in seat 0 takes part in
    // each race.
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        if (i < activePlayerCount)
            players[i]->SetActivePlayer();
        else
            players[i]->DeActivePlayer();
    }
}

// Ids count from 0 and ranks from 1, so the racer in seat 0 starts with rank 1. StartSearching
// calls this again, which puts the ranks back in seat order.
void GameManager::SetPlayerRanksForStart() {
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        players[i]->playerID = i;
        players[i]->SetPlayerRank(i + 1);
    }
}

void GameManager::ShowCountdown(const std::shared_ptr<platform::Sprite>& sprite) {
    platform::Image* image = countDownImage.Get();
    if (!image) return;
    image->sprite = sprite;
    // A null sprite hides the image; CountdownToStart uses that to take the go sign away.
    image->gameObject()->SetActive(sprite != nullptr);
}

// Shows 3, 2 and 1 for a second each and the go sign for half a second, 3.5 seconds in all after
// the first frame's end. StartGame can stop it at any of the waits, and since GameStartedEvent is
// raised only after the last one, a stopped countdown does not start its race.
platform::Task GameManager::CountdownToStart() {
    co_await platform::WaitForEndOfFrame();
    if (Services::coins) Services::coins->CreateLevelCoins();
    if (CameraFollower* follower = Follower()) follower->AnimateCamera();
    ShowCountdown(count3);
    CountdownEvent.Invoke(3);
    co_await platform::WaitForSeconds(1);
    ShowCountdown(count2);
    CountdownEvent.Invoke(2);
    co_await platform::WaitForSeconds(1);
    ShowCountdown(count1);
    CountdownEvent.Invoke(1);
    co_await platform::WaitForSeconds(1);
    ShowCountdown(countGO);
    // Step 0 is the go sign, raised half a second before GameStartedEvent; a handler that needs
    // the race to be running must wait for the latter.
    CountdownEvent.Invoke(0);
    co_await platform::WaitForSeconds(0.5f);
    ShowCountdown(nullptr);
    // Reset before the event, so its handlers do not find the flag of the race before.
    levelComplated = false;
    GameStartedEvent.Invoke(currentLevel.Get());
    MapRecordManager::Instance().StartTimer();
}

// The first branch that applies wins: custom map, marketing map, bonus, random, then map order.
// The last two also save their choice as the last bonus level, and the bonus branch reads that
// back, so a bonus race is run on the map they chose last.
void GameManager::ChooseMapID() {
    const int courseCount = static_cast<int>(levels.size());
    Services::DeveloperSettings* developer = Services::developer;
    if (developer && developer->useCustomMap()) {
        currentMapIndex = currentLevelIndex;
    } else if (developer && developer->useMarketingMaps()) {
        // Marketing courses sit at the end of the list, so the index is counted from there: with
        // 18 courses of which 3 are marketing ones, id 0 gives 15 and id 2 gives 17.
        currentMapIndex = currentLevelIndex =
            courseCount + developer->marketingMapID() - developer->marketingLevelCount();
    } else if (isBonusMode) {
        platform::Log::Info("LastBonusLevelID: {}", LastBonusLevelID());
        currentMapIndex = LastBonusLevelID();
    } else if (Remote::RandomMap) {
        // A player without a game so far gets the first course. The max keeps the upper bound at 0
        // when the list is empty.
        currentMapIndex = Values::GameCount() == 0 ? 0 : platform::Random::Range(0, std::max(courseCount - 1, 0));
        SetLastBonusLevelID(currentMapIndex);
    } else {
        currentMapIndex = FirstUncompletedMap() - 1;
        SetLastBonusLevelID(currentMapIndex);
    }
}

// Returns a map number, counted from 1, while the completed ids count from 0. With the list 1, 2,
// 3 and ids 0 and 1 completed, the answer is 3, which ChooseMapID turns into index 2.
int GameManager::FirstUncompletedMap() const {
    const std::vector<int> completed = Values::GetCompletedMapIDs();
    for (int number : mapList)
        if (std::find(completed.begin(), completed.end(), number - 1) == completed.end()) return number;
    // Every map has carried a season: draw again among all but the first. A list of one has only the first.
    if (mapList.empty()) return 1;
    if (mapList.size() == 1) return mapList.front();
    return mapList[platform::Random::Range(1, static_cast<int>(mapList.size()) - 1)];
}

int GameManager::GetPlayerCountOnBattleRoyale(int mapID) const {
    if (lpi) {
        for (const LevelInfo& info : lpi->levelInfos) {
            if (info.mapID != mapID) continue;
            if (info.playerCount >= 1 && info.playerCount <= Remote::kMaxRacers) return info.playerCount;
            // A race needs the player's own racer at least, and no more than a race can hold.
            platform::Log::Warning("player count of map {} is out of range 1..{}: {}; using BR_PlayerCount {}", mapID,
                                   Remote::kMaxRacers, info.playerCount, Remote::BattleRoyalePlayerCount);
            // The first entry for the map decides: if its count is out of range the search ends,
            // and a second entry for the same map is not tried.
            break;
        }
    }
    return Remote::BattleRoyalePlayerCount;
}

void GameManager::CombineMarketingLevelsAndNormalLevels() {
    if (marketingLevels.empty()) return;
    // Appended at the end, the place ChooseMapID and SelectableMapCount count on. The source list
    // is cleared afterwards, so a second call adds nothing.
    levels.insert(levels.end(), marketingLevels.begin(), marketingLevels.end());
    marketingLevels.clear();
}

void GameManager::RestartBonusLevel() {
    // Set before StartSearching, because the bonus race just run has marked the season as played
    // and ShouldGoBonusMode would refuse another without this flag.
    restartBonusLevel = true;
    if (Services::panels) Services::panels->HideBonusFinish();
    StartSearching();
}

void GameManager::ExitOnBonus() {
    // From here on the offer depends on the season again.
    restartBonusLevel = false;
    // With 15 maps in the list the popup is asked for up to season 14; with random maps it is not
    // asked for at all.
    showMapPopup = Remote::RandomMap ? false : SeasonManager::CurrentSeason() < static_cast<int>(mapList.size());
    if (Services::panels) {
        Services::panels->HideBonusFinish();
        Services::panels->ShowMainMenuPanel();
    }
}

int GameManager::SelectableMapCount() const {
    const int marketing = Services::developer ? Services::developer->marketingLevelCount() : 0;
    // Leaves out the marketing courses at the end: 18 courses with 3 of them marketing give 15,
    // indices 0 to 14.
    return static_cast<int>(levels.size()) - marketing;
}

void GameManager::WriteMapID() {
    // At least 1, so that an empty course list does not divide by zero. Index 0 is written as "Map
    // 1".
    const int count = std::max(static_cast<int>(levels.size()), 1);
    mapID = "Map " + std::to_string(currentLevelIndex % count + 1);
}

void GameManager::GoToNextMap() {
    // Stops at the last selectable map rather than wrapping round: with 15 of them, index 14 stays
    // 14.
    if (currentLevelIndex < SelectableMapCount() - 1) ++currentLevelIndex;
    WriteMapID();
}

void GameManager::GoToPreviousMap() {
    if (currentLevelIndex > 0) --currentLevelIndex;
    WriteMapID();
}

void GameManager::GoToLastMap() {
    // Without a selectable map the index is 0, not -1.
    currentLevelIndex = std::max(SelectableMapCount() - 1, 0);
    WriteMapID();
}

void GameManager::GoToFirstMap() {
    currentLevelIndex = 0;
    WriteMapID();
}

// Goes through SetGoldCount, so the 500 are saved and announced like any other change.
void GameManager::AddGoldForSettings() { SetGoldCount(GoldCount() + 500); }

void GameManager::GoToPP() {
    if (Services::browser) Services::browser->OpenURL(privacyPolicyUrl);
}

// Looked up afresh on each call, so it follows a change of main camera. It is null without a
// camera or without the component, and the callers test for that.
CameraFollower* GameManager::Follower() {
    platform::Camera* camera = platform::Camera::main();
    return camera ? camera->GetComponent<CameraFollower>() : nullptr;
}

}  // namespace hopline
