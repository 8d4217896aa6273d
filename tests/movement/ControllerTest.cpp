/*
 * The controller's own rules are checked here: forward drive, gravity, speed and jump factors,
 * animator values, jump timing, and the way into and out of a race. Many tests write the racer's
 * public fields directly, such as playerState or lastJumpTime, and then call one method or run a
 * few frames, so that a single rule is seen alone. Lift takes the ground out of the picture, and
 * StepProbe records the velocity of each physics step where frame timing would be too coarse. The
 * last test goes through the race manager's events instead of the fixture's shortcut.
 */
#include <cmath>

#include "core/GameManager.h"
#include "course/Level.h"
#include "support/LogCapture.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

using ControllerTest = RacerFixture;
using platform::ForceMode;

// The racer high above the ground, so nothing but its own step work changes its run speed.
void Lift(Controller* racer) {
    racer->GetRigidbody()->SetPosition({0, 60, 0});
    // Starting from rest makes the whole target speed the first gap, which the expected values for
    // the first steps rely on.
    racer->GetRigidbody()->SetVelocity({0, 0, 0});
}

TEST_F(ControllerTest, ForwardSpeedClosesAFixedShareOfTheGapEachStep) {
    StartRace();
    Lift(racer);
    auto* probe = racer->gameObject()->AddComponent<StepProbe>();
    RunUntil([&] { return probe->velocities.size() >= 3; }, 10);
    const float target = racer->moveSpeed;
    // 0.02 s × 3.3 = 6.6 % of the remaining gap per step.
    for (std::size_t k = 0; k < 3; ++k) {
        // After k steps a share of 0.934^k of the gap is left. The racer is therefore at 6.6 % of
        // the target after one step, 12.8 % after two and 18.5 % after three.
        const float expected = target * (1 - std::pow(1 - 0.066f, static_cast<float>(k + 1)));
        EXPECT_NEAR(probe->velocities[k].x, expected, 1e-3f) << "step " << k + 1;
        EXPECT_EQ(probe->velocities[k].z, 0);
    }
}

// A step of 0.31 s times 3.3 gives a share of 1.023. The share has to stop at 1, or the racer
// would overshoot its target by 2.3 %.
TEST_F(ControllerTest, AStepOfAThirdOfASecondReachesTheTargetAtOnce) {
    scene->SetFixedDeltaTime(0.31f);
    StartRace();
    Lift(racer);
    racer->speedMultiplier = 1.5f;
    auto* probe = racer->gameObject()->AddComponent<StepProbe>();
    // A frame of a third of a second is longer than the fixed step, so each frame has time for at
    // least one step.
    scene->RunUntil([&] { return !probe->velocities.empty(); }, 4, 1.0f / 3.0f);
    ASSERT_FALSE(probe->velocities.empty());
    EXPECT_FLOAT_EQ(probe->velocities[0].x, racer->moveSpeed * 1.5f);
}

// Sliding down, the pull starts at climbGravity and grows by 8 for each second here: 4 at once, 12
// after one second, 20 after two. Going up the wall and in the air the full gravity of 40 applies,
// however long ago climbTime was.
TEST_F(ControllerTest, WallSlidePullGrowsWithTheTimeOnTheWall) {
    RunFrames(1);
    racer->climbGravity = 4;
    racer->gravity = 40;
    struct Case {
        PlayerState state;
        float secondsOnWall;
        float expected;
    };
    for (const Case& c : {Case{PlayerState::ClimbingDown, 0, 4}, Case{PlayerState::ClimbingDown, 1, 12},
                          Case{PlayerState::ClimbingDown, 2, 20}, Case{PlayerState::ClimbingUp, 2, 40},
                          Case{PlayerState::OnAir, 2, 40}}) {
        racer->playerState = c.state;
        // climbTime is the moment the wall was first held, not a duration, so the time on the wall
        // is set by moving that moment back.
        racer->climbTime = Now() - c.secondsOnWall;
        EXPECT_NEAR(racer->GetGravity(), c.expected, 1e-3f) << static_cast<int>(c.state) << " " << c.secondsOnWall;
    }
}

// ResetYVelocity clears the vertical speed and sets the forward speed to moveSpeed without the
// factor. The factor comes back through the ordinary drive: 120 frames are about 100 steps, which
// leave roughly 0.1 % of the gap.
TEST_F(ControllerTest, ResetYVelocityRestoresThePlainRunSpeedThenTheStepEasesToTheFactoredOne) {
    StartRace();
    Lift(racer);
    racer->speedMultiplier = 2;
    racer->GetRigidbody()->SetVelocity({1, 5, 0});
    racer->ResetYVelocity();
    EXPECT_EQ(Velocity(), glm::vec3(racer->moveSpeed, 0, 0));
    RunFrames(120);
    EXPECT_NEAR(Velocity().x, 2 * racer->moveSpeed, 0.05f);
}

TEST_F(ControllerTest, ForceAreaAppliesOnceAndIsUndoneOnce) {
    RunFrames(1);
    const float jump = racer->jumpPower;
    racer->SetSpeedMultiplier(1.5f);
    racer->ApplyAreaForce(2, 1.5f, true);
    racer->ApplyAreaForce(3, 3, false);  // a second area while one is in effect changes nothing
    // 1.5 from before times the first area's 2 gives 3. Had the second area counted as well, it
    // would be 9.
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 3);
    EXPECT_FLOAT_EQ(racer->jumpPower, jump * 1.5f);
    EXPECT_TRUE(racer->IsDoubleJumped()) << "no air jump inside an area";
    EXPECT_TRUE(racer->GetWallDirectionState());
    EXPECT_FLOAT_EQ(Anim()->GetFloat("JumpType"), 1);
    racer->ResetAreaForce();
    // The second call must find nothing to undo. Dividing by the area's factor again would leave
    // 0.75 instead of 1.5.
    racer->ResetAreaForce();
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(racer->jumpPower, jump);
    EXPECT_FALSE(racer->GetWallDirectionState());
    EXPECT_FLOAT_EQ(Anim()->GetFloat("JumpType"), 0);
}

// The order matters. The area's factor of 2 has to be taken off before the new value is stored,
// because dividing the new value of 1 by it afterwards would leave the racer at half speed.
TEST_F(ControllerTest, ASpeedChangeInsideAnAreaEndsTheAreaFirst) {
    RunFrames(1);
    const float jump = racer->jumpPower;
    racer->ApplyAreaForce(2, 2, false);
    // Capturing starts after the area is applied, so the count covers only the speed changes. It
    // adds up over the test, which is why the quiet change further down still expects 1.
    LogCapture log;
    racer->SetSpeedMultiplier(1);
    EXPECT_EQ(log.Count({"Errorrr"}), 1);
    EXPECT_FALSE(racer->IsAreaForceApplyed());
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1);
    EXPECT_FLOAT_EQ(racer->jumpPower, jump);
    EXPECT_FLOAT_EQ(Anim()->GetFloat("JumpType"), 0);
    racer->UpdateSpeedMultiplier(3);
    EXPECT_EQ(log.Count({"Errorrr"}), 1) << "outside an area a speed change is quiet";
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 3);
}

TEST_F(ControllerTest, RunAnimationSpeedIsTheShareOfTheRunSpeedAndNeverZero) {
    StartRace();
    Lift(racer);
    // On a zipline the controller sets the velocity exactly; on a swing it leaves it alone.
    struct Case {
        PlayerState state;
        glm::vec3 direction;
        float factor;
        float expected;
    };
    // The swing row has no speed at all, and its share of zero is replaced by 1, since a factor of
    // zero would freeze the run animation. The row going backwards shows that the size of the
    // speed counts and not its sign.
    for (const Case& c : {Case{PlayerState::OnSwing, {1, 0, 0}, 1, 1}, Case{PlayerState::OnZipline, {-1, 0, 0}, 1, 1},
                          Case{PlayerState::OnZipline, {1, 0, 0}, 0.5f, 0.5f}}) {
        racer->GetRigidbody()->SetVelocity({0, 0, 0});
        racer->playerState = c.state;
        racer->moveDirection = c.direction;
        racer->speedMultiplier = c.factor;
        RunFrames(3);
        EXPECT_FLOAT_EQ(Anim()->GetFloat("SpeedMultiplier"), c.expected)
            << static_cast<int>(c.state) << " " << c.direction.x << " " << c.factor;
        EXPECT_FLOAT_EQ(Anim()->GetFloat("YVelocity"), Velocity().y);
    }
}

TEST_F(ControllerTest, ARacerOutOfTheRaceCannotBePushedOrLaunched) {
    RunFrames(2);
    // The body is made dynamic so that a push that got through would really move it. On a
    // kinematic body the test would pass whatever AddForce did.
    racer->GetRigidbody()->SetIsKinematic(false);
    racer->AddForce({0, 50, 0}, ForceMode::VelocityChange);
    racer->TrampolineJump({0, 50, 0});
    RunFrames(10);
    EXPECT_NEAR(Velocity().y, 0, 0.5f);
    EXPECT_NEAR(Position().x, 0, 0.01f) << "no forward drive outside the race";
}

// DisableMoveForce takes over both the forward drive and the gravity until the landing. From y = 5
// the racer falls about 1.25 units in the first half second, so it is still in the air when the
// flag is checked.
TEST_F(ControllerTest, WithForwardDriveOffOnlyTheGivenPullActsUntilTheRacerIsDown) {
    StartRace();
    racer->GetRigidbody()->SetPosition({0, 5, 0});
    racer->GetRigidbody()->SetVelocity({0, 0, 0});
    racer->playerState = PlayerState::OnAir;
    racer->DisableMoveForce(10);
    RunFrames(30);  // half a second of falling at 10 units/s²
    EXPECT_NEAR(Velocity().x, 0, 1e-4f);
    EXPECT_NEAR(Velocity().y, -5, 0.3f);
    EXPECT_TRUE(racer->moveForceDisabled);
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnGround; }, 120));
    RunFrames(3);
    EXPECT_FALSE(racer->moveForceDisabled);
    RunFrames(30);
    EXPECT_GT(Velocity().x, 0.5f * racer->moveSpeed) << "back on the ground the racer runs again";
}

TEST_F(ControllerTest, FirstWallTouchCutsTheFallOnlyLongAfterAJump) {
    StartRace();
    Lift(racer);
    struct Case {
        PlayerState state;
        float sinceJump;
        float expectedVy;
    };
    // A touch half a second after the jump leaves 40 % of the fall, so -10 becomes -4. A touch 0.1
    // s after the jump, or one on the ground, leaves the velocity as it was.
    for (const Case& c : {Case{PlayerState::OnAir, 0.5f, -4}, Case{PlayerState::OnAir, 0.1f, -10},
                          Case{PlayerState::OnGround, 0.5f, -10}}) {
        racer->playerState = c.state;
        racer->lastJumpTime = Now() - c.sinceJump;
        racer->GetRigidbody()->SetVelocity({0, -10, 0});
        racer->CheckFirstTouch();
        EXPECT_FLOAT_EQ(Velocity().y, c.expectedVy) << static_cast<int>(c.state) << " " << c.sinceJump;
    }
}

TEST_F(ControllerTest, JumpQueriesAndCameraDirectionFollowTheState) {
    RunFrames(1);
    racer->moveDirection = {1, 0, 0};
    struct Case {
        PlayerState state;
        bool doubleJump;
        bool doubleJumped;
        bool canJump;
        glm::vec3 camera;
    };
    // Ground, wall and pole allow a jump whatever the air jump flags say, while in the air it
    // takes an air jump that is owned and unused. On a zipline CanJump is false, although Jump
    // does leave a zipline, so the two can't stand in for each other. The camera looks away from
    // the wall during a slide and half as far again ahead on a pole.
    for (const Case& c : {Case{PlayerState::OnGround, false, true, true, {1, 0, 0}},
                          Case{PlayerState::OnAir, true, false, true, {1, 0, 0}},
                          Case{PlayerState::OnAir, true, true, false, {1, 0, 0}},
                          Case{PlayerState::OnAir, false, false, false, {1, 0, 0}},
                          Case{PlayerState::OnZipline, true, false, false, {1, 0, 0}},
                          Case{PlayerState::ClimbingDown, false, true, true, {-1, 0, 0}},
                          Case{PlayerState::OnPole, false, false, true, {1.5f, 0, 0}}}) {
        racer->playerState = c.state;
        racer->doubleJump = c.doubleJump;
        racer->doubleJumped = c.doubleJumped;
        EXPECT_EQ(racer->CanJump(), c.canJump) << static_cast<int>(c.state);
        EXPECT_EQ(racer->GetCamDirection(), c.camera) << static_cast<int>(c.state);
    }
}

// Inside an area the jump is stamped one second into the future. IsJumped turns true only once the
// stamp is somewhat more than 0.05 s old, so at 1.05 s it is still false and at 1.15 s it is true.
TEST_F(ControllerTest, AJumpInsideAnAreaWaitsASecondLonger) {
    RunFrames(1);
    racer->UpdateLastJumpTime();
    EXPECT_FLOAT_EQ(racer->GetLastJumpTime(), Now());
    racer->ApplyAreaForce(1, 1, false);
    racer->UpdateLastJumpTime();
    EXPECT_FLOAT_EQ(racer->GetLastJumpTime(), Now() + 1);
    RunFrames(63);  // 1.05 s
    EXPECT_FALSE(racer->IsJumped());
    RunFrames(6);  // 1.15 s
    EXPECT_TRUE(racer->IsJumped());
}

// The values are moved away from their defaults first, so that the checks after ResetPlayer show a
// real change. The animator's wall and slide flags are set by hand for the same reason.
TEST_F(ControllerTest, ResetPutsTheRacerBackToItsStartingValues) {
    StartRace();
    RunFrames(20);
    racer->ApplyAreaForce(2, 2, true);
    racer->currentLapCount = 2;
    racer->currentCoinCout = 3;
    racer->canInteraction = false;
    racer->playerState = PlayerState::OnAir;
    Anim()->SetBool("OnWall", true);
    Anim()->SetBool("isSliding", true);
    racer->ResetPlayer();
    EXPECT_FALSE(racer->isGamePlaying);
    EXPECT_EQ(racer->GetState(), PlayerState::OnGround);
    EXPECT_FALSE(racer->IsAreaForceApplyed());
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1);
    EXPECT_EQ(racer->GetLapCount(), 0);
    EXPECT_EQ(racer->currentCoinCout, 0);
    EXPECT_TRUE(racer->GetInteractionState());
    EXPECT_EQ(Velocity(), glm::vec3(0));
    EXPECT_FALSE(Anim()->GetBool("OnWall"));
    EXPECT_FALSE(Anim()->GetBool("isSliding"));
    EXPECT_FLOAT_EQ(Anim()->GetFloat("JumpType"), 0);
}

TEST_F(ControllerTest, TheCourseFreezesActiveRacersFacingOneWayAndTheGoSignalSetsThemRunning) {
    // The race manager signs every racer up for its events on the racer's first frame.
    scene->CreateGameObject("Game Manager")->AddComponent<GameManager>();
    Controller* benched = MakeRacer("Benched", {0, 5, 0}, false, 1);
    RunFrames(2);
    racer->SetActivePlayer();
    platform::GameObject* course = scene->CreateGameObject("Course");
    // The course stays inactive until startDirection is set, so the direction is in place before
    // the level becomes active.
    course->SetActive(false);
    auto* level = course->AddComponent<Level>();
    level->startDirection = {-1, 0, 0};
    course->SetActive(true);
    racer->GetRigidbody()->SetVelocity({3, 0, 0});
    GameManager::LevelCreatedEvent.Invoke(level);
    EXPECT_TRUE(racer->GetRigidbody()->isKinematic());
    EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(-1, 0, 0));
    EXPECT_EQ(racer->GetState(), PlayerState::OnGround);
    EXPECT_NEAR(Anim()->transform()->eulerAngles().y, 90, 1e-3f) << "every racer stands turned the same way";
    EXPECT_FALSE(benched->GetRigidbody()->isKinematic()) << "a racer out of this race is left alone";
    // Half a second goes by without the start signal. The racer has to wait for the event and must
    // not start by itself.
    RunFrames(30);
    EXPECT_FALSE(racer->IsPlayerAlive());
    GameManager::GameStartedEvent.Invoke(level);
    EXPECT_TRUE(racer->IsPlayerAlive());
    EXPECT_FALSE(racer->GetRigidbody()->isKinematic());
    EXPECT_FALSE(benched->IsPlayerAlive());
    // The start position is taken after the signal, and the course runs towards -x, so progress
    // shows as a falling x.
    const float x = Position().x;
    RunFrames(30);
    EXPECT_LT(Position().x, x - 0.5f) << "it runs the course's way";
}

}  // namespace
}  // namespace hopline::test
