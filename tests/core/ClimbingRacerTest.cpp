/*
 * Four racers are set racing by hand, the fourth in the middle of a climb, to check how
 * GameManager counts a racer that is not alive for the moment but still in the race. The lap
 * completions are called directly on the racers, so the tests decide the order in which laps end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "core/RaceFixture.h"
#include "movement/CharacterBase.h"
#include "movement/Controller.h"
#include "movement/RootMotionManager.h"
#include "platform/anim/Animator.h"
#include "progression/RemoteConfigController.h"

namespace hopline::test {
namespace {

// A battle royale of four racers under way, built as the game builds them, the fourth climbing over an obstacle
// (its body waits, out of the run) while the others complete their laps.
class ClimbingRacerTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Begin(4);
        game->gameMode = GameMode::battleRoyale;
        game->activePlayerCount = 4;
        game->lapCount = 3;
        for (Controller* racer : game->players) {
            racer->SetActivePlayer();
            racer->isGamePlaying = true;
        }
        // One frame has to pass before the climb, because a racer's model is chosen at the end of
        // its first frame and the next step needs that model.
        scene->RunFrame(Frame);
        climber = game->players[3];
        // The climb is started by calling the collision handler itself; no obstacle is needed on
        // the course.
        climber->GetCurrentAnim()->GetComponent<RootMotionManager>()->MotionCollision();
        scene->RunFrame(Frame);
    }

    Controller* climber = nullptr;
};

TEST_F(ClimbingRacerTest, AClimbingRacerCountsAsAliveAndLastForTheSkull) {
    // This is the state the tests are about: not alive, yet counted among the four live racers.
    ASSERT_FALSE(climber->IsPlayerAlive());
    EXPECT_EQ(game->GetLivePlayerCount(), 4);
    RemoteConfigController::IndicatorOn = true;
    Controller* third = game->players[2];
    third->UpdateRank(3);
    EXPECT_FALSE(third->activeCharacter->skull->activeSelf()) << "third of four live racers is not last";
}

TEST_F(ClimbingRacerTest, TheLastLiveRacerOfALapIsOutEvenWhileItClimbs) {
    // The racers are called in the order 1, 0, and both must leave the count at 4. Once the third
    // completes the lap, the climber alone is behind and goes out, which brings the count to 3.
    for (int i : {1, 0}) game->players[i]->OnLapFinished(nullptr);
    EXPECT_EQ(game->GetLivePlayerCount(), 4) << "two still behind: nobody is out yet";
    game->players[2]->OnLapFinished(nullptr);
    EXPECT_TRUE(game->players[2]->IsPlayerAlive()) << "the racer completing the lap is not the one left behind";
    EXPECT_FALSE(climber->IsInRace());
    EXPECT_EQ(climber->GetPlayerRank(), 4);
    EXPECT_EQ(game->GetLivePlayerCount(), 3);
    // Two seconds give the climb time to end, the moment at which the body returns to the run.
    RunSeconds(2);
    EXPECT_FALSE(climber->IsInRace()) << "the climb's end does not bring an eliminated racer back";
}

}  // namespace
}  // namespace hopline::test
