#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LevelPlayerInfo.h"
#include "course/Level.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StaticState.h"
#include "platform/tasks/Task.h"
#include "progression/GameMode.h"
#include "progression/ProgressionServices.h"
#include "progression/UserActionOnFinish.h"
#include "progression/WorldRecordData.h"

namespace hopline::platform {
class Image;
class Light;
class ParticleSystem;
struct Sprite;
}  // namespace hopline::platform

namespace hopline {

class CameraFollower;
class Controller;
struct CourseDefinition;

// The hub of every race: the courses, the racers, the kind of race, the course choice and construction,
// the countdown and the events that carry each phase to the rest of the game. Also holds the gold,
// the nickname and the developer map selector. One per scene; a second copy destroys itself.
class GameManager : public platform::Component, public ProgressionServices::Race {
public:
    using GameMode = hopline::GameMode;

    static inline platform::Instance<GameManager> Instance;

    static inline platform::Event<> LoadingFinishedEvent;
    static inline platform::Event<> StartSearchingEvent;
    static inline platform::Event<Level*> LevelCreatedEvent;
    static inline platform::Event<Level*> GameStartedEvent;
    // Each step of the countdown as it shows: 3, 2, 1, then 0 for go.
    static inline platform::Event<int> CountdownEvent;
    static inline platform::Event<GameMode, int> GameFinishedEvent;
    static inline platform::Event<int> GoldCountChanged;

    // Scene data and race state, in the order the race manager keeps them.
    GameMode gameMode = GameMode::battleRoyale;
    int lapCount = 0;
    std::vector<std::shared_ptr<const CourseDefinition>> levels;
    std::vector<std::shared_ptr<const CourseDefinition>> marketingLevels;
    platform::Ref<Level> currentLevel;
    int currentLevelIndex = 0;
    bool levelComplated = false;
    std::vector<Controller*> players;
    std::vector<Controller*> finishedPlayers;
    platform::Ref<platform::Image> countDownImage;
    std::shared_ptr<platform::Sprite> count3;
    std::shared_ptr<platform::Sprite> count2;
    std::shared_ptr<platform::Sprite> count1;
    std::shared_ptr<platform::Sprite> countGO;
    bool showMapPopup = false;
    int currentMapIndex = 0;
    int activePlayerCount = 0;
    platform::Ref<platform::ParticleSystem> finishFx;
    std::optional<LevelPlayerInfo> lpi;
    std::vector<int> levelWinPoints;
    std::vector<int> mapList;
    platform::Ref<platform::Light> lightSource;
    WorldRecordData worldRecord;
    bool MapRecordDebugBuild = false;
    bool isTournamentGame = false;
    bool isBonusMode = false;
    bool isRecordMode = false;
    GameMode defaultGameMode = GameMode::battleRoyale;
    bool restartBonusLevel = false;
    std::string mapID;
    // The privacy-policy page; set with the rest of the scene data.
    std::string privacyPolicyUrl = "https://hopline.example/privacy";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Gold, stored under "PlayerGoldCount"; setting a new value writes it at once and raises GoldCountChanged.
    int GoldCount() const override { return _goldCount; }
    void SetGoldCount(int value) override;
    hopline::UserActionOnFinish UserActionOnFinish() const override { return _userActionOnFinish; }
    static int LastBonusLevelID();
    static void SetLastBonusLevelID(int value);
    static int LastPlayedBonusLevelID();
    static void SetLastPlayedBonusLevelID(int value);

    GameMode GetCurrentGameMode() const { return gameMode; }
    const std::vector<Controller*>& GetAllPlayers() const { return players; }
    std::vector<Controller*> GetActivePlayers() const;
    int GetActivePlayerOnGame() const;
    int GetActivePlayerCount() const { return activePlayerCount; }
    int GetLivePlayerCount() const;
    const std::vector<Controller*>& GetFinishedPlayers() const { return finishedPlayers; }
    int GetCurrentLevelID() const override { return currentMapIndex; }
    bool IsInBonusMode() const override { return isBonusMode; }
    bool IsInRecordMode() const override { return isRecordMode; }
    bool IsTournamentGame() const override { return isTournamentGame; }
    int GetCurrentMapID() const;
    static std::string GetPlayerName();
    void UpdatePlayerCharacterForTournament() override;
    static void SavePlayerName(const std::string& name);

    void LoadingFinished();
    void InitGame();
    void StartSearching();
    void StartGame(int mapId, bool useCustomMap);
    void StartGameForTournament(const std::string& opponentName);
    void StartGameToWorldRecord(int mapID);
    void CreateLevel(int mapId, bool useCustomMap);
    void SetActivePlayers();
    void SetPlayerRanksForStart();
    void ChooseMapID();
    bool ShouldGoBonusMode() const;
    int GetPlayerCountOnBattleRoyale(int mapID) const;
    void CombineMarketingLevelsAndNormalLevels();
    void AddCompletedMapIDsToPrefs(int id) override;
    void RestartBonusLevel();
    void ExitOnBonus();

    // The developer map selector.
    void GoToNextMap();
    void GoToPreviousMap();
    void GoToLastMap();
    void GoToFirstMap();
    void AddGoldForSettings();
    // Opens the privacy-policy page in the system browser.
    void GoToPP();

    // Every component of kind T in the scene, active or not (the localisation reaches every text through it).
    template <class T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        platform::Scene* scene = platform::Scene::Current();
        return scene ? scene->FindObjectsOfType<T>(true) : std::vector<T*>{};
    }

    // Laps and the end of a race.
    void OnPlayerFinished(Controller* player);
    void UpdateFinishedPlayers(Controller* finishedPlayer);
    void FinishGame(Controller* player, bool winState, int rank);
    void TournamentFinishGame(Controller* player, bool winState, int rank);
    void SetUserActionOnFinish(hopline::UserActionOnFinish userAction) override;
    int GetWinCount(int level) const override;

private:
    platform::Task CountdownToStart();
    platform::Task AtEndOfFrame(std::function<void()> action);
    void ShowCountdown(const std::shared_ptr<platform::Sprite>& sprite);
    void FixedLapFinish(Controller* collisionPlayer);
    void BattleRoyaleFinish(Controller* collisionPlayer);
    // The end of a race (GameManagerFinish.cpp).
    void LocalPlayerWins(Controller* player);
    void DecideTournamentMatch(Controller* firstFinisher);
    void Celebrate(Controller* winner);
    platform::Task FinishSequence(Controller* player, bool winState, int rank, bool tournament);
    void TryAgain();
    void CompleteSeason();
    void ApplyTours();
    void SubscribeSeasonManager(bool subscribe);
    void SubscribeDrivers(bool subscribe);
    Level* BuildLevel(const CourseDefinition& course);
    void FollowRace(Level* level, bool follow);
    void AssignHardness(Controller* racer) const;
    int CourseIndex(int index) const;
    const CourseDefinition* LoadedCourse(int index) const;
    int FirstUncompletedMap() const;
    void WriteMapID();
    int SelectableMapCount() const;
    static CameraFollower* Follower();

    hopline::UserActionOnFinish _userActionOnFinish = hopline::UserActionOnFinish::Nothing;
    int _goldCount = 0;
    bool _duplicate = false;
    platform::Coroutine _countdown;
};

}  // namespace hopline
