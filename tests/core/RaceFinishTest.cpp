/*
 * Checks how a race is decided: who is eliminated or finishes, in which order and rank, and what
 * the local player is told. Race sets up the manager and racers without a course or a started
 * game, and Laps then reports completed laps directly to the racers in a chosen order.
 * Eliminations and ranks can be read straight after Laps, while the announced result needs Settle
 * first. Counting doubles for the standings, tournament screen, panels and adverts record which
 * services the manager called. The last tests cover the player's choice after a race and the
 * stages per season.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai/AIPlayerNew.h"
#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "progression/RemoteConfigController.h"
#include "support/LogCapture.h"

namespace hopline {
namespace {

struct CountingStandings : FinishServices::Standings {
    int battleRoyale = 0;
    int fixedRace = 0;
    void BattleRoyaleFinished() override { ++battleRoyale; }
    void FixedRaceFinish() override { ++fixedRace; }
};

struct CountingTournamentScreen : FinishServices::TournamentScreen {
    int wins = 0;
    int losses = 0;
    void SetWinCondition() override { ++wins; }
    void SetLoseCondition() override { ++losses; }
};

// Only the two counted panels matter to the tests; the rate-us panel and tour popup calls are
// accepted and ignored.
struct CountingPanels : FinishServices::Panels {
    int mainMenu = 0;
    int tournamentFinish = 0;
    void ShowMainMenu() override { ++mainMenu; }
    void ShowTournamentFinish() override { ++tournamentFinish; }
    void ShowRateUsPanel() override {}
    void ShowTourPopup(int) override {}
};

struct CountingAdverts : FinishServices::Adverts {
    int rewarded = 0;
    int interstitials = 0;
    // The callback is dropped, so a flow that waited for a rewarded video would stop here.
    void showRewarded(std::function<void()>) override { ++rewarded; }
    // Closes the advert at once, inside the call, so whatever follows an interstitial has already
    // happened when the caller returns.
    void showInterstitial(std::function<void()> closeCallback) override {
        ++interstitials;
        closeCallback();
    }
    bool interstitialAvailable() const override { return true; }
    bool isRewardedReady() const override { return true; }
    platform::Event<>& RewardedReadyEvent() override { return rewardedReady; }
    // RewardedReadyEvent hands out a reference, so the event has to be a member that lives as long
    // as this object.
    platform::Event<> rewardedReady;
};

// A race of `count` racers already under way: racer 0 is the local player, the others computer racers. Laps are
// completed by hand, in the order a test chooses.
class RaceFinishTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::OpenInMemory(); }

    // Call this before touching game or racers, which are empty until then. Index 0 gets no
    // AIPlayerNew, which is what makes it the local player, and each object has its body, collider
    // and controller before RacerParts::Link runs on it.
    void Race(int count, GameMode mode) {
        game = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        for (int i = 0; i < count; ++i) {
            platform::GameObject* object = scene.CreateGameObject(i == 0 ? "Player" : "Racer " + std::to_string(i));
            object->AddComponent<platform::Rigidbody>();
            object->AddComponent<platform::CapsuleCollider>();
            if (i > 0) object->AddComponent<AIPlayerNew>();
            racers.push_back(object->AddComponent<Controller>());
            RacerParts::Link(*object);
        }
        game->players = racers;
        scene.RunFrame(1.0f / 60);
        game->gameMode = mode;
        game->activePlayerCount = count;
        game->lapCount = 3;
        // No StartGame call is made here, so the racers are marked as active and playing by hand.
        for (Controller* racer : racers) {
            racer->isPlayerActive = true;
            racer->isGamePlaying = true;
        }
        // Keeps just the rank, so the size of announced also shows how often the end of the race
        // was raised.
        GameManager::GameFinishedEvent.Subscribe([this](GameMode, int rank) { announced.push_back(rank); });
        FinishServices::standings = &standings;
    }

    // The racers complete one lap each, in this order.
    void Laps(std::initializer_list<int> order) {
        // The order in the list is the order over the line. A racer may be left out, which is how
        // a test leaves it behind the others.
        for (int i : order) racers[i]->OnLapFinished(nullptr);
    }
    // Gives the end of the race time to play out, since GameFinishedEvent comes some frames after
    // the deciding lap.
    void Settle() { scene.RunFrames(240); }

    platform::Scene scene;
    GameManager* game = nullptr;
    std::vector<Controller*> racers;
    std::vector<int> announced;
    CountingStandings standings;
};

TEST_F(RaceFinishTest, BattleRoyaleOfFourIsWonOnTheThirdLapWithTheOthersRankedFourThenThree) {
    Race(4, GameMode::battleRoyale);
    Laps({1, 0});
    EXPECT_EQ(game->GetLivePlayerCount(), 4) << "two or more still behind: nobody is out yet";
    // Racers 1, 0 and 2 now have one lap and racer 3 has none. With a single racer left behind,
    // that one is out and takes the rank equal to the number still live, 4.
    Laps({2});
    EXPECT_FALSE(racers[3]->IsPlayerAlive());
    EXPECT_EQ(racers[3]->GetPlayerRank(), 4);
    Laps({3});  // an eliminated racer's later lap changes nothing for the others
    // Three are live, so two second laps are enough to leave racer 2 alone behind, with rank 3.
    Laps({1, 0});
    EXPECT_FALSE(racers[2]->IsPlayerAlive());
    EXPECT_EQ(racers[2]->GetPlayerRank(), 3);
    // Two are live, so racer 0's third lap puts racer 1 out and wins the race. The finished list
    // therefore runs from the first one out to the winner.
    Laps({0});
    EXPECT_FALSE(racers[1]->IsPlayerAlive());
    EXPECT_EQ(game->GetFinishedPlayers(), (std::vector<Controller*>{racers[3], racers[2], racers[1], racers[0]}));
    EXPECT_TRUE(announced.empty()) << "the winner dances first";
    Settle();
    EXPECT_EQ(announced, std::vector<int>{1});
    EXPECT_FALSE(game->levelComplated) << "a battle-royale win leaves the race undecided for the losing screens";
}

// A battle royale of one (a remote count of 1, or --racers 1) dropped its only racer as the last of its one lap.
TEST_F(RaceFinishTest, ABattleRoyaleOfOneIsWonOnItsOneLap) {
    Race(1, GameMode::battleRoyale);
    // One lap is enough although lapCount is 3: a battle royale ends when a single racer is left,
    // not after a set number of laps.
    Laps({0});
    EXPECT_TRUE(racers[0]->IsPlayerAlive());
    EXPECT_EQ(game->GetFinishedPlayers(), std::vector<Controller*>{racers[0]});
    Settle();
    EXPECT_EQ(announced, std::vector<int>{1});
}

TEST_F(RaceFinishTest, PlayerOutOnTheFirstLapWhileTheOthersRaceOnToOneSurvivor) {
    Race(4, GameMode::battleRoyale);
    Laps({1, 2, 3});
    EXPECT_FALSE(racers[0]->IsPlayerAlive());
    EXPECT_TRUE(game->levelComplated);
    Settle();
    EXPECT_EQ(announced, std::vector<int>{4});
    // With the player gone the same rule goes on among three computer racers: racer 3 is out on
    // this lap and racer 2 on the next, which leaves racer 1.
    Laps({1, 2});
    EXPECT_EQ(racers[3]->GetPlayerRank(), 3);
    Laps({1});
    EXPECT_EQ(racers[2]->GetPlayerRank(), 2);
    EXPECT_TRUE(racers[1]->IsPlayerAlive());
    EXPECT_EQ(game->GetFinishedPlayers(), (std::vector<Controller*>{racers[0], racers[3], racers[2], racers[1]}));
    EXPECT_EQ(standings.battleRoyale, 3) << "each elimination after the player's, and the survivor's win";
    Settle();
    EXPECT_EQ(announced, std::vector<int>{4}) << "only the local player's race is announced";
}

TEST_F(RaceFinishTest, FixedLapsWithThePlayerThird) {
    Race(4, GameMode::fixedLap);
    // Two laps each is one short of lapCount, so nobody may be listed as finished yet.
    for (int lap = 0; lap < 2; ++lap) Laps({1, 2, 0, 3});
    EXPECT_TRUE(game->GetFinishedPlayers().empty());
    Laps({1});
    EXPECT_TRUE(game->levelComplated) << "the first over the line plays the winning end";
    // Racer 2 finishes second and the player third. The player's rank is announced without waiting
    // for racer 3, who is still on the course.
    Laps({2, 0});
    Settle();
    EXPECT_EQ(announced, std::vector<int>{3});
    Laps({3});
    EXPECT_EQ(game->GetFinishedPlayers(), (std::vector<Controller*>{racers[1], racers[2], racers[0], racers[3]}));
    // One standings update for each of the four finishers, computer racers included.
    EXPECT_EQ(standings.fixedRace, 4);
}

TEST_F(RaceFinishTest, OnlyTheFirstTournamentFinisherDecidesTheMatch) {
    CountingTournamentScreen screen;
    CountingPanels panels;
    FinishServices::tournamentScreen = &screen;
    FinishServices::panels = &panels;
    Race(2, GameMode::fixedLap);
    game->isTournamentGame = true;
    // The computer racer completes all three laps while the player has none, which settles the
    // match as a loss with rank 2.
    for (int lap = 0; lap < 3; ++lap) Laps({1});
    Settle();
    EXPECT_EQ(announced, std::vector<int>{2});
    // The player's own finish comes after the decision, so it must add neither a second
    // announcement nor a win.
    for (int lap = 0; lap < 3; ++lap) Laps({0});
    Settle();
    EXPECT_EQ(announced, std::vector<int>{2});
    EXPECT_EQ(screen.losses, 1);
    EXPECT_EQ(screen.wins, 0);
    EXPECT_EQ(panels.tournamentFinish, 1);
}

TEST_F(RaceFinishTest, TryAgainAtStageZeroNeverOffersARewardedVideo) {
    CountingAdverts adverts;
    FinishServices::adverts = &adverts;
    // The season switch is on and the advert double reports both kinds as ready, so a rewarded
    // count of zero cannot come from a missing video.
    RemoteConfigController::SeasonRewardedStatus = true;
    Race(2, GameMode::battleRoyale);
    int searches = 0;
    GameManager::StartSearchingEvent.Subscribe([&] { ++searches; });
    game->SetUserActionOnFinish(UserActionOnFinish::TryAgain);
    EXPECT_EQ(adverts.rewarded, 0);
    EXPECT_EQ(adverts.interstitials, 1);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(game->UserActionOnFinish(), UserActionOnFinish::TryAgain);
}

TEST_F(RaceFinishTest, NextLevelWithoutAnAdvertServiceStillStartsTheNextSearch) {
    Race(2, GameMode::battleRoyale);
    int searches = 0;
    GameManager::StartSearchingEvent.Subscribe([&] { ++searches; });
    game->SetUserActionOnFinish(UserActionOnFinish::NextLevel);
    // The search has to start within the call itself, as no frame is run and no advert callback
    // exists to start it later.
    EXPECT_EQ(searches, 1);
}

TEST_F(RaceFinishTest, StagesPerSeasonFromTheWinPointList) {
    Race(1, GameMode::battleRoyale);
    struct Case {
        std::vector<int> points;
        int season;
        int stages;
    };
    // Each entry is the last season with that many stages: with {5, 10, 1000}, season 5 still has
    // 1, season 6 has 2 and season 11 has 3. Past the last entry the count stays at 3, and an
    // empty list gives 3 as well.
    const std::vector<Case> cases{{{5, 10, 1000}, 1, 1},  {{5, 10, 1000}, 5, 1},    {{5, 10, 1000}, 6, 2},
                                  {{5, 10, 1000}, 11, 3}, {{5, 10, 1000}, 1001, 3}, {{1, 2, 10000}, 1, 1},
                                  {{1, 2, 10000}, 2, 2},  {{1, 2, 10000}, 3, 3},    {{}, 1, 3}};
    for (const Case& c : cases) {
        // The list is replaced between calls on the same manager, so GetWinCount has to read it
        // afresh each time.
        game->levelWinPoints = c.points;
        EXPECT_EQ(game->GetWinCount(c.season), c.stages) << "season " << c.season;
    }
}

}  // namespace
}  // namespace hopline
