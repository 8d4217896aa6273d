/*
 * Raises the race manager's events by hand and checks how SeasonManager moves the stored season
 * and stage. No race is run: FinishRace invokes GameFinishedEvent, whose handlers run inside that
 * call, so season, stage and GameFinishState can be read right after it. What depends on the
 * player's choice comes later, over the scene frames that Choose runs. Progress lives in
 * PlayerPrefs, which each test opens empty in memory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/BasicRoutineHandler.h"
#include "progression/ProgressionServices.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "progression/Values.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;
using Choice = UserActionOnFinish;

// Stands for the panel manager: on its own first frame it subscribes to the end of a race and notes the season
// state the finish screen would show.
class FinishScreenProbe : public platform::Component {
public:
    void Start() override { GameManager::GameFinishedEvent.Subscribe(this, &FinishScreenProbe::OnGameFinished); }
    void OnGameFinished(GameMode, int) {
        seenState = SeasonManager::Instance().GameFinishState;
        seenStage = SeasonManager::CurrentStage();
        seenSeason = SeasonManager::CurrentSeason();
    }
    // The starting values differ from what the order test expects (SeasonCompleted, stage 0,
    // season 2), so a handler that never ran can't pass.
    GameFinishState seenState = GameFinishState::Failed;
    int seenStage = -1;
    int seenSeason = -1;
};

// Keeps the season passed to CompletedLevel, which is the one just finished: 1 when CurrentSeason
// has already become 2.
class RecordingAnalytics : public ProgressionServices::Analytics {
public:
    void EnableDataCollection() override {}
    void CompletedLevel(int season) override { completed.push_back(season); }
    void TournamentWinEvent(int) override {}
    std::vector<int> completed;
};

class SeasonManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        // Made before the race manager, so its first frame comes first.
        probe = scene.CreateGameObject("Panels")->AddComponent<FinishScreenProbe>();
        scene.CreateGameObject("Routines")->AddComponent<BasicRoutineHandler>();
        game = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        // The probe subscribes in its Start, so one frame has to pass before a test raises an
        // event.
        scene.RunFrame(1.0f / 60.0f);
        ProgressionServices::analytics = &analytics;
        // The lists grow during the whole test. The season and stage events carry the new number:
        // completing season 1 adds 2 here.
        SeasonManager::OnSeasonCompleted.Subscribe([this](int s) { seasonsCompleted.push_back(s); });
        SeasonManager::OnStageCompleted.Subscribe([this](int s) { stagesCompleted.push_back(s); });
        SeasonManager::OnSeasonFailed.Subscribe([this](int s) { seasonsFailed.push_back(s); });
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    // Asked anew at each call, since the count belongs to the season that is current then.
    int Stages() { return SeasonManager::Instance().StageCountInCurrentSeason(); }
    // Rank 1 is a win; the tests use 2 and 3 as losses.
    void FinishRace(int rank) { GameManager::GameFinishedEvent.Invoke(GameMode::battleRoyale, rank); }
    // The player's choice on the finish screen, handled over the next frames.
    void Choose(Choice choice) {
        // The frame before the choice gives work begun by the race's end a turn first. The three
        // after it leave time to act on the choice, which ends with the choice back at Nothing.
        scene.RunFrame(1.0f / 60.0f);
        game->SetUserActionOnFinish(choice);
        scene.RunFrames(3);
    }

    platform::Scene scene;
    FinishScreenProbe* probe = nullptr;
    GameManager* game = nullptr;
    RecordingAnalytics analytics;
    std::vector<int> seasonsCompleted, stagesCompleted, seasonsFailed;
};

TEST_F(SeasonManagerTest, AFreshPlayerStartsInSeasonOneStageZero) {
    EXPECT_EQ(SeasonManager::CurrentSeason(), 1);
    EXPECT_EQ(SeasonManager::CurrentStage(), 0);
    EXPECT_GE(Stages(), 1);
}

// Stages count from 0, so Stages() - 1 is the last. Season, stage, completed map and analytics
// change with the race's end, but OnSeasonCompleted waits for the player's choice: the list is
// still empty before Choose and holds the new season 2 after it.
TEST_F(SeasonManagerTest, WinningTheLastStageCompletesTheSeason) {
    SeasonManager::SetCurrentStage(Stages() - 1);
    game->currentMapIndex = 4;
    FinishRace(1);
    EXPECT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::SeasonCompleted);
    EXPECT_EQ(SeasonManager::CurrentStage(), 0);
    EXPECT_EQ(SeasonManager::CurrentSeason(), 2);
    EXPECT_EQ(Values::GetCompletedMapIDs(), std::vector<int>{4});
    EXPECT_EQ(analytics.completed, std::vector<int>{1});
    EXPECT_TRUE(seasonsCompleted.empty());
    Choose(Choice::CompleteSeason);
    EXPECT_EQ(seasonsCompleted, std::vector<int>{2});
    EXPECT_EQ(game->UserActionOnFinish(), Choice::Nothing);
}

// The probe reads season 2 and stage 0 from inside its own handler. Those values exist only once
// SeasonManager has handled the same event, so this fails if the two handlers swap places.
TEST_F(SeasonManagerTest, TheSeasonManagerHandlesTheRaceBeforeTheFinishScreen) {
    SeasonManager::SetCurrentStage(Stages() - 1);
    FinishRace(1);
    EXPECT_EQ(probe->seenState, GameFinishState::SeasonCompleted);
    EXPECT_EQ(probe->seenSeason, 2);
    EXPECT_EQ(probe->seenStage, 0);
}

TEST_F(SeasonManagerTest, AWinBeforeTheLastStageCompletesAStage) {
    game->levelWinPoints = {};  // three stages in every season
    // Stage 0 of three is won, so the event reports stage 1. It is raised within this call,
    // without waiting for a choice.
    FinishRace(1);
    EXPECT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::LevelCompleted);
    EXPECT_EQ(stagesCompleted, std::vector<int>{1});
    EXPECT_EQ(SeasonManager::CurrentSeason(), 1);
    Choose(Choice::Exit);
    EXPECT_TRUE(seasonsCompleted.empty());
}

TEST_F(SeasonManagerTest, ALossThenTheChoiceDecidesTheStages) {
    struct Case {
        Choice choice;
        bool rewardedContinue;
        int stageAfter;
    };
    // Only leaving while SeasonRewardedStatus is on costs the stages: 2 falls to 0 and the season
    // fails once. Leaving with it off, or trying again, keeps stage 2.
    for (Case c : {Case{Choice::Exit, true, 0}, Case{Choice::Exit, false, 2}, Case{Choice::TryAgain, true, 2}}) {
        RemoteConfigController::SeasonRewardedStatus = c.rewardedContinue;
        SeasonManager::SetCurrentStage(2);
        // The list would otherwise carry the first case's failure into the next ones.
        seasonsFailed.clear();
        FinishRace(3);
        EXPECT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::Failed);
        Choose(c.choice);
        EXPECT_EQ(SeasonManager::CurrentStage(), c.stageAfter);
        EXPECT_EQ(seasonsFailed.size(), c.stageAfter == 0 ? 1u : 0u);
    }
}

TEST_F(SeasonManagerTest, BonusRecordAndTournamentRacesDoNotCount) {
    for (bool GameManager::*kind :
         {&GameManager::isBonusMode, &GameManager::isRecordMode, &GameManager::isTournamentGame}) {
        // A mark that the races must leave alone. The loss below would turn it into Failed, while
        // a counted win would show in the stage or season.
        SeasonManager::Instance().GameFinishState = GameFinishState::LevelCompleted;
        game->*kind = true;
        FinishRace(1);
        FinishRace(2);
        game->*kind = false;
        EXPECT_EQ(SeasonManager::CurrentStage(), 0);
        EXPECT_EQ(SeasonManager::CurrentSeason(), 1);
        EXPECT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::LevelCompleted);
    }
    EXPECT_TRUE(stagesCompleted.empty());
}

TEST_F(SeasonManagerTest, StoredProgressIsSettledAfterLoading) {
    game->levelWinPoints = {};  // three stages in every season
    SeasonManager::SetCurrentSeason(6);
    SeasonManager::SetCurrentStage(7);
    // Seven stages at three per season: 7 - 3 = 4 moves to season 7, 4 - 3 = 1 moves to season 8,
    // and stage 1 remains. Each season passed raises its own event, with no choice from the
    // player.
    GameManager::LoadingFinishedEvent.Invoke();
    EXPECT_EQ(SeasonManager::CurrentSeason(), 8);
    EXPECT_EQ(SeasonManager::CurrentStage(), 1);
    EXPECT_EQ(seasonsCompleted, (std::vector<int>{7, 8}));
}

TEST_F(SeasonManagerTest, PassingTheSeasonWithGold) {
    SeasonManager::SetCurrentStage(1);
    game->currentMapIndex = 2;
    FinishRace(2);
    // The race was lost, yet the pass does what a win of the last stage does: next season, stage
    // 0, and map 2 recorded as completed.
    SeasonManager::Instance().PassSeasonWithGold();
    EXPECT_EQ(SeasonManager::CurrentSeason(), 2);
    EXPECT_EQ(SeasonManager::CurrentStage(), 0);
    EXPECT_EQ(Values::GetCompletedMapIDs(), std::vector<int>{2});
    // The pass's offer replaces the loss's: leaving completes the season and fails nothing.
    RemoteConfigController::SeasonRewardedStatus = true;
    Choose(Choice::Exit);
    EXPECT_EQ(seasonsCompleted, std::vector<int>{2});
    EXPECT_TRUE(seasonsFailed.empty());
    EXPECT_EQ(game->UserActionOnFinish(), Choice::Nothing);
}

}  // namespace
}  // namespace hopline
