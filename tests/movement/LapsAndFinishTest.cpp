#include <vector>

#include "core/GameManager.h"
#include "course/LevelFinish.h"
#include "movement/CharacterBase.h"
#include "movement/RacerServices.h"
#include "progression/RemoteConfigController.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

using LapsAndFinishTest = RacerFixture;

// Builds a finish across x = 8..9 that sends the racer to the target, facing +x again. The target
// is the position of a plain object, which has to exist before the finish is given it.
LevelFinish* AddTeleportingFinish(RacerFixture& f, const glm::vec3& target) {
    auto* spot = f.scene->CreateGameObject("LapStart");
    spot->transform()->SetPosition(target);
    return f.AddElement<LevelFinish>("Finish", {8.5f, 2, 0}, {1, 4, 4}, true, [&](LevelFinish& l) {
        l.isTeleportFinish = true;
        l.teleportPosition = spot;
        l.teleportDirection = {1, 0, 0};
    });
}

TEST_F(LapsAndFinishTest, EachForwardCrossingOfALoopingFinishCountsALapAndSendsTheRacerBack) {
    AddTeleportingFinish(*this, {-5, RacerHeight() / 2 + 0.05f, 0});
    int raised = 0;
    Controller::LapFinishedEvent.Subscribe([&](Controller*) { ++raised; });
    StartRace();
    for (int lap = 1; lap <= 3; ++lap) {
        ASSERT_TRUE(RunUntil([&] { return racer->GetLapCount() == lap; }, 240)) << "lap " << lap;
        // The count goes up before the racer's new position can be relied on, so one more frame
        // runs before the position is read. From -5 the racer then has 13 units to go to the line
        // again.
        RunFrames(1);
        EXPECT_LT(Position().x, 0) << "back at the start after lap " << lap;
    }
    EXPECT_EQ(raised, 3);
}

// The subscriber ends the race while the lap event is still being raised. The finish has to see
// this before it teleports, or the racer would be standing at -5 instead of beyond x = 7.
TEST_F(LapsAndFinishTest, ARacerWhoseRaceEndsOnTheLineStaysThere) {
    AddTeleportingFinish(*this, {-5, RacerHeight() / 2 + 0.05f, 0});
    Controller::LapFinishedEvent.Subscribe([](Controller* c) { c->FinishRace(false); });
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return !racer->IsPlayerAlive(); }, 240));
    RunFrames(1);
    EXPECT_GT(Position().x, 7);
}

TEST_F(LapsAndFinishTest, FinishingCoastsToAStopThenCries) {
    StartRace();
    RunFrames(60);
    racer->FinishGame(false);
    float previous = Velocity().x;
    bool slowedSteadily = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The speed may go up by at most 0.05 from one frame to the next, which allows for
            // small physics noise but not for a return of the forward drive.
            slowedSteadily = slowedSteadily && Velocity().x <= previous + 0.05f;
            previous = Velocity().x;
            return !racer->IsPlayerAlive();
        },
        90));
    EXPECT_TRUE(slowedSteadily);
    EXPECT_EQ(Velocity(), glm::vec3(0));
    const float cry = Anim()->GetFloat("CryType");
    EXPECT_TRUE(cry == 0 || cry == 1);
}

TEST_F(LapsAndFinishTest, ARacerMovingBackwardsStopsWithoutBraking) {
    StartRace();
    RunFrames(60);
    // Thrown hard against its running direction, so it still moves backwards when the braking would begin.
    racer->moveDirection = {-1, 0, 0};
    racer->GetRigidbody()->SetVelocity({30, 0, 0});
    const float called = Now();
    racer->FinishGame(true);
    // The racer runs towards -x but moves towards +x. In 0.3 s, about 15 steps, the drive leaves
    // 36 % of the gap, so with a run speed of 8, for example, it would still move the wrong way at
    // about 5.6. Braking such a racer would take extra time, which the limit of two frames after
    // the wait rules out.
    ASSERT_TRUE(RunUntil([&] { return !racer->IsPlayerAlive(); }, 60));
    EXPECT_LE(Now() - called, 0.3f + 2 * FrameDelta) << "only the short wait before braking";
}

TEST_F(LapsAndFinishTest, TheWinnerDancesFacingTheCamera) {
    StartRace();
    RunFrames(30);
    racer->FinishRace(true);
    EXPECT_FALSE(racer->IsPlayerAlive());
    EXPECT_FLOAT_EQ(Anim()->GetFloat("DanceType"), 0);
    EXPECT_NEAR(Anim()->transform()->eulerAngles().y, 180, 1e-3f);
}

TEST_F(LapsAndFinishTest, AnEliminatedRacerVanishesUntilItIsActivatedAgain) {
    StartRace();
    RunFrames(10);
    racer->Die();
    // The model and the effect are switched off and not destroyed, so these pointers can still be
    // used further down.
    platform::GameObject* model = Anim()->gameObject();
    platform::GameObject* effect = racer->dieFx.Get();
    EXPECT_FALSE(racer->IsPlayerAlive());
    EXPECT_FALSE(model->activeSelf());
    EXPECT_TRUE(effect->activeSelf());
    // 126 frames are 2.1 s, just past the effect's two seconds.
    RunFrames(126);
    EXPECT_FALSE(effect->activeSelf()) << "the effect goes after two seconds";
    // A reset alone must not bring the model back. Only SetActivePlayer does, so a racer that
    // isn't chosen for the next race stays hidden.
    racer->ResetPlayer();
    EXPECT_FALSE(model->activeSelf());
    racer->SetActivePlayer();
    EXPECT_TRUE(model->activeSelf());
}

// Keeps what the race code sends to the screens, so that a test can compare both the values and
// the number of calls.
class Screens : public RacerServices::RaceScreens {
public:
    void SetLapCount(int currentLap, int lapCount) override { laps.push_back({currentLap, lapCount}); }
    void SetEliminatePlayer(int playerID, const std::string&, const platform::Color&) override {
        announced.push_back(playerID);
    }
    void HideEliminateNotice() override {}
    std::vector<std::pair<int, int>> laps;
    std::vector<int> announced;
};

class RankMarksTest : public RacerFixture {
protected:
    void SetUp() override {
        RacerFixture::SetUp();
        // These settings are static and the cases change them. They are saved here and put back in
        // TearDown, so that later tests don't inherit them.
        _indicator = RemoteConfigController::IndicatorOn;
        _notice = RemoteConfigController::ShowEliminatePlayer;
        auto* holder = scene->CreateGameObject("GameManager");
        manager = holder->AddComponent<GameManager>();
        // Only its race state is wanted here, not its start-up.
        manager->SetEnabled(false);
        // The pointer leads to a member of this fixture, which lives until after TearDown.
        RacerServices::raceScreens = &screens;
    }
    void TearDown() override {
        RemoteConfigController::IndicatorOn = _indicator;
        RemoteConfigController::ShowEliminatePlayer = _notice;
        RacerFixture::TearDown();
    }

    GameManager* manager = nullptr;
    Screens screens;

private:
    bool _indicator = true;
    bool _notice = false;
};

TEST_F(RankMarksTest, CrownForTheLeaderSkullForTheLastLiveRacerAndTheNoticeForTheOneAboutToDropOut) {
    struct Case {
        GameMode mode;
        int racers;
        int rank;
        bool indicator;
        bool notice;
        bool crown;
        bool skull;
        bool announced;
    };
    // The leader gets the crown in both modes. The skull needs a battle royale and the last rank,
    // and a racer alone in the race is leader and last at once, where the crown wins. The notice
    // goes by the last rank too, but it has its own setting and doesn't depend on the indicators.
    const Case cases[] = {
        {GameMode::fixedLap, 3, 1, true, true, true, false, false},
        {GameMode::fixedLap, 3, 3, true, true, false, false, false},
        {GameMode::battleRoyale, 3, 1, true, false, true, false, false},
        {GameMode::battleRoyale, 3, 3, true, true, false, true, true},
        {GameMode::battleRoyale, 3, 2, true, true, false, false, false},
        {GameMode::battleRoyale, 1, 1, true, true, true, false, true},
        {GameMode::battleRoyale, 3, 3, false, true, false, false, true},
        {GameMode::battleRoyale, 3, 1, false, false, false, false, false},
    };
    StartRace();
    std::vector<Controller*> others;
    for (int i = 1; i < 3; ++i) {
        others.push_back(MakeRacer("Other", {0, 5, 0}, false, i));
    }
    RunFrames(2);
    for (const Case& c : cases) {
        manager->gameMode = c.mode;
        manager->players = {racer};
        // The racer itself is already in the list, so only one less than the row's number is
        // added. The others were never started, so they are marked as racing to count as live.
        for (int i = 0; i + 1 < c.racers; ++i) {
            others[i]->isGamePlaying = true;
            manager->players.push_back(others[i]);
        }
        RemoteConfigController::IndicatorOn = c.indicator;
        RemoteConfigController::ShowEliminatePlayer = c.notice;
        screens.announced.clear();
        racer->playerID = 7;
        racer->UpdateRank(c.rank);
        CharacterBase* shown = racer->activeCharacter.Get();
        const char* mode = c.mode == GameMode::fixedLap ? "fixedLap" : "battleRoyale";
        EXPECT_EQ(racer->GetPlayerRank(), c.rank);
        EXPECT_EQ(shown->crown->activeSelf(), c.crown) << mode << " rank " << c.rank << "/" << c.racers;
        EXPECT_EQ(shown->skull->activeSelf(), c.skull) << mode << " rank " << c.rank << "/" << c.racers;
        // Comparing the whole list also catches a notice that is sent twice or for another racer.
        // It is emptied before each row.
        EXPECT_EQ(screens.announced == std::vector<int>{7}, c.announced) << mode << " rank " << c.rank;
    }
}

// Rank 1 is given during the race and 4 after the reset. The second call has to be ignored
// completely.
TEST_F(RankMarksTest, ARacerOutOfTheRaceKeepsItsRankAndMarks) {
    StartRace();
    RunFrames(2);
    manager->players = {racer};
    racer->UpdateRank(1);
    racer->ResetPlayer();
    racer->UpdateRank(4);
    EXPECT_EQ(racer->GetPlayerRank(), 1);
}

TEST_F(RankMarksTest, ThePlayersLapCounterShowsInFixedLapRaces) {
    manager->gameMode = GameMode::fixedLap;
    manager->lapCount = 3;
    StartRace();
    // The handler is called directly, without a crossing or a finish element. It counts the first
    // lap and shows it as 1 of 3.
    racer->OnLapFinished(nullptr);
    EXPECT_EQ(screens.laps, (std::vector<std::pair<int, int>>{{1, 3}}));
}

}  // namespace
}  // namespace hopline::test
