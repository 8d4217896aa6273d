/*
 * Covers when a jump is allowed, how strong it is and what it does to the racer's direction. The
 * decision table calls Jump on prepared states, while the later tests let real physics carry the
 * racer and measure speed, height or gained ground. Jump gives its decision at once through its
 * return value, but the impulse appears in the velocity only with a later physics step, so the
 * strength tests wait for steps and not for frames.
 */
#include <algorithm>

#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

using JumpTest = RacerFixture;

TEST_F(JumpTest, DecisionFollowsTheStateTheAirJumpAndTheForceArea) {
    struct Case {
        const char* what;
        PlayerState state;
        bool doubleJump;
        bool doubleJumped;
        bool inArea;
        float sinceJump;
        bool jumps;
        bool doubleJumpedAfter;
        float directionAfter;
    };
    // The wall rows jump with the air jump already used and turn the racer round, from 1 to -1.
    // Inside a force area only the ground counts, and only if the last jump isn't too recent: 0.5
    // s ago is enough, 0.05 s is not. The ladder row has a jump at this very moment and is still
    // let go.
    const Case cases[] = {
        {"ground", PlayerState::OnGround, true, false, false, 5, true, false, 1},
        {"air, air jump free", PlayerState::OnAir, true, false, false, 5, true, true, 1},
        {"air, air jump used", PlayerState::OnAir, true, true, false, 5, false, true, 1},
        {"air, no air jump at all", PlayerState::OnAir, false, false, false, 5, false, false, 1},
        {"wall going up, air jump used", PlayerState::ClimbingUp, true, true, false, 5, true, true, -1},
        {"wall sliding down, air jump used", PlayerState::ClimbingDown, false, true, false, 5, true, true, -1},
        {"area, ground, long after a jump", PlayerState::OnGround, true, true, true, 0.5f, true, true, 1},
        {"area, ground, just after a jump", PlayerState::OnGround, true, true, true, 0.05f, false, true, 1},
        {"area, air", PlayerState::OnAir, true, false, true, 5, false, false, 1},
        {"zipline", PlayerState::OnZipline, true, false, false, 5, true, false, 1},
        {"ladder", PlayerState::OnLadder, true, false, false, 0, true, false, 1},
    };
    StartRace();
    for (const Case& c : cases) {
        // The rows share one racer, so the area of the row before has to be undone first, or the
        // next ApplyAreaForce would change nothing.
        racer->ResetAreaForce();
        racer->isGamePlaying = true;
        racer->moveDirection = {1, 0, 0};
        racer->playerState = c.state;
        racer->doubleJump = c.doubleJump;
        if (c.inArea) racer->ApplyAreaForce(1, 1, false);
        // This has to come after ApplyAreaForce, which marks the air jump as used and would
        // overwrite the row's value.
        racer->doubleJumped = c.doubleJumped;
        racer->lastJumpTime = Now() - c.sinceJump;
        EXPECT_EQ(racer->Jump(), c.jumps) << c.what;
        EXPECT_EQ(racer->IsDoubleJumped(), c.doubleJumpedAfter) << c.what;
        EXPECT_EQ(racer->GetMoveDirection().x, c.directionAfter) << c.what;
    }
}

// The first refusal comes before the race has started, the second after ResetPlayer has taken the
// racer out of it again.
TEST_F(JumpTest, NoJumpDuringTheCountdownOrAfterTheRace) {
    RunFrames(2);
    EXPECT_FALSE(racer->Jump());
    StartRace();
    racer->ResetPlayer();
    EXPECT_FALSE(racer->Jump());
}

// The strip ends just below its height, so with 150 a press at 149 belongs to the banner and one
// at 150 is already a jump. A last jump time of 0 means that no jump has happened yet.
TEST_F(JumpTest, ATapCountsFromTheBannerLineUp) {
    Values::BannerHeight = 150;
    StartRace();
    RunFrames(10);
    Tap(149);
    RunFrames(1);
    EXPECT_EQ(racer->GetLastJumpTime(), 0) << "a press inside the banner strip is no jump";
    Tap(150);
    RunFrames(1);
    EXPECT_FLOAT_EQ(racer->GetLastJumpTime(), Now());
}

// The vertical speed right after the step that carried the jump's impulse.
float TakeOffSpeed(RacerFixture& f, Controller* racer, StepProbe* probe) {
    // Old entries would satisfy the waits at once. Frames are shorter than the 0.02 s step, so
    // some frames run no step at all, and counting recorded steps is the reliable way to wait.
    probe->velocities.clear();
    f.scene->RunUntil([&] { return !probe->velocities.empty(); }, 4, RacerFixture::FrameDelta);
    f.scene->RunUntil([&] { return probe->velocities.size() >= 2; }, 4, RacerFixture::FrameDelta);
    return racer->GetRigidbody()->velocity().y;
}

TEST_F(JumpTest, JumpStrengthsOnTheGroundInTheAirAndOffAWall) {
    StartRace();
    RunFrames(20);
    auto* probe = racer->gameObject()->AddComponent<StepProbe>();
    const float jump = racer->jumpPower;
    // One step of gravity acts along with the impulse, so the measured speed lies that much below
    // the jump's strength.
    const float pull = racer->gravity * 0.02f;
    ASSERT_TRUE(racer->Jump());
    EXPECT_NEAR(TakeOffSpeed(*this, racer, probe), jump - pull, 0.8f);
    RunFrames(10);
    ASSERT_EQ(racer->GetState(), PlayerState::OnAir);
    ASSERT_TRUE(racer->Jump());
    // doubleJumpPower is a factor on jumpPower and not a strength of its own. The expected value
    // leaves out the vertical speed the racer still had from the first jump.
    EXPECT_NEAR(TakeOffSpeed(*this, racer, probe), jump * racer->doubleJumpPower - pull, 0.8f);
    EXPECT_FALSE(racer->Jump()) << "one air jump only";
    // Clinging to a wall the plain strength is used, though the air jump is gone.
    racer->playerState = PlayerState::ClimbingDown;
    ASSERT_TRUE(racer->Jump());
    EXPECT_NEAR(TakeOffSpeed(*this, racer, probe), jump - pull, 0.8f);
    EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(-1, 0, 0));
}

TEST_F(JumpTest, AJumpReachesTheHeightItsStrengthGives) {
    StartRace();
    RunFrames(20);
    const float start = Position().y;
    Tap();
    float top = start;
    // The condition also tracks the highest point. It asks for a rise of half a unit as well as
    // the ground state, because the racer is still on the ground before it takes off and the wait
    // would end there.
    RunUntil(
        [&] {
            top = std::max(top, Position().y);
            return racer->GetState() == PlayerState::OnGround && top > start + 0.5f;
        },
        120);
    // The strength is an impulse, so the mass divides it. The height then follows from v² / (2g):
    // twice the take-off speed goes four times as high.
    const float v = racer->jumpPower / racer->GetRigidbody()->mass();
    EXPECT_NEAR(top - start, v * v / (2 * racer->gravity), 0.25f);
    EXPECT_TRUE(Anim()->GetBool("OnGround"));
}

TEST_F(JumpTest, WallJumpsBetweenTwoFacingWallsClimbThem) {
    // The blocks' inner faces are at x = 0 and x = 4, and the racer starts between them at 1.5.
    AddBlock("Left", {-0.5f, 10, 0}, {1, 20, 4});
    AddBlock("Right", {4.5f, 10, 0}, {1, 20, 4});
    racer->GetRigidbody()->SetPosition({1.5f, RacerHeight() / 2 + 0.02f, 0});
    StartRace();
    RunFrames(5);
    ASSERT_TRUE(racer->Jump());
    const float start = Position().y;
    for (int leap = 0; leap < 4; ++leap) {
        const float towards = racer->GetMoveDirection().x;
        ASSERT_TRUE(RunUntil(
            [&] {
                const PlayerState state = racer->GetState();
                return state == PlayerState::ClimbingUp || state == PlayerState::ClimbingDown;
            },
            60))
            << "leap " << leap;
        ASSERT_TRUE(racer->Jump()) << "leap " << leap;
        EXPECT_EQ(racer->GetMoveDirection().x, -towards) << "each wall jump leads away from the wall";
        // Gives the racer time to get off this wall, so that the next wait ends at the opposite
        // one.
        RunFrames(2);
    }
    // Four leaps have to gain more than 5 units together, so each must on average win over 1.25
    // after what is lost by sliding.
    EXPECT_GT(Position().y, start + 5);
}

TEST_F(JumpTest, TheAirJumpIsFreeAgainOnLanding) {
    StartRace();
    RunFrames(20);
    ASSERT_TRUE(racer->Jump());
    RunFrames(10);
    ASSERT_TRUE(racer->Jump());
    EXPECT_TRUE(racer->IsDoubleJumped());
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnGround; }, 180));
    EXPECT_FALSE(racer->IsDoubleJumped());
    ASSERT_TRUE(racer->Jump());
    RunFrames(10);
    EXPECT_TRUE(racer->Jump()) << "a second double jump after the landing";
}

TEST_F(JumpTest, AWallRightAtTheHeadMakesTheJumpGoStraightUp) {
    StartRace();
    RunFrames(10);
    const float x = Position().x;
    // A wall whose face is just beyond the racer's front, from its feet to above its head.
    AddBlock("Wall", {x + 0.55f + 0.5f, 2, 0}, {1, 4, 4});
    RunFrames(1);
    // The frame beside the wall may have changed the state, and the test is about a jump from the
    // ground.
    racer->playerState = PlayerState::OnGround;
    ASSERT_TRUE(racer->Jump());
    // No step has run since Jump, so the upward impulse isn't in the velocity yet and all three
    // parts are zero.
    EXPECT_EQ(Velocity(), glm::vec3(0)) << "the forward speed is dropped before the impulse";
}

TEST_F(JumpTest, AComputerRacerStartsWithoutTheAirJump) {
    Controller* ai = MakeRacer("AI", {0, RacerHeight() / 2 + 0.02f, 0}, true, 1);
    // The racer has its kind and its air jump settled only after its first frames, so they run
    // before the flags are read.
    RunFrames(2);
    EXPECT_TRUE(ai->isAIPlayer);
    EXPECT_FALSE(ai->GetDoubleJump());
    EXPECT_FALSE(racer->isAIPlayer);
    EXPECT_TRUE(racer->GetDoubleJump());
}

}  // namespace
}  // namespace hopline::test
