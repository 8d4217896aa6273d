/*
 * Checks how a racer's state and its animator flags follow from what is under, beside or below it:
 * ground, air, walls, ramps, slides and flip platforms. A test sets up the course, places the
 * racer, starts the race and runs frames until the expected state shows. Some set a field of the
 * racer by hand, to create a situation directly or to prove that the code overwrites it. Tests
 * with several cases call Rebuild() first, so that no block or state is carried over.
 */
#include "course/FlipPlatform.h"
#include "course/Ramp.h"
#include "course/SlidePlatform.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

using StateManagerTest = RacerFixture;

// True for both directions on a wall, unlike the animator's "OnWall" flag, which is expected to be
// set only on the way down.
bool OnWall(PlayerState state) { return state == PlayerState::ClimbingUp || state == PlayerState::ClimbingDown; }

TEST_F(StateManagerTest, LandingAndTakingOffSetTheStateAndTheAnimatorFlags) {
    StartRace();
    RunFrames(20);
    // Lifts the racer into the air without a jump, so that it falls with "isJumped" unset.
    racer->GetRigidbody()->SetPosition({Position().x, 3, 0});
    RunFrames(2);
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_FALSE(Anim()->GetBool("OnGround"));
    EXPECT_FALSE(Anim()->GetBool("isJumped")) << "falling is no jump";
    // Set by hand to show that landing is what gives the air jump back.
    racer->doubleJumped = true;
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnGround; }, 120));
    EXPECT_TRUE(Anim()->GetBool("OnGround"));
    EXPECT_FALSE(Anim()->GetBool("OnWall"));
    EXPECT_FALSE(racer->IsDoubleJumped());
    Tap();
    RunFrames(3);
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_TRUE(Anim()->GetBool("isJumped"));
}

TEST_F(StateManagerTest, RunningOffAnEdgeIsNoJump) {
    AddBlock("Ledge", {2, 1.5f, 0}, {6, 1, 4});
    racer->GetRigidbody()->SetPosition({0, 2 + RacerHeight() / 2 + 0.02f, 0});
    StartRace();
    // The ledge ends at x = 5; the further 0.6 lets the rounded body clear the edge before the
    // fall is expected.
    ASSERT_TRUE(RunUntil([&] { return Position().x > 5.6f; }, 120));
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnAir; }, 30));
    EXPECT_FALSE(Anim()->GetBool("isJumped"));
}

// The wall's face is at x = 4. The racer goes up it with neither flag set, then slides down with
// "OnWall" set, and on landing runs away from the wall, so its direction changes from 1 to -1.
TEST_F(StateManagerTest, AJumpIntoAWallClimbsSlidesDownAndTurnsAboutOnLanding) {
    AddBlock("Wall", {4.5f, 4, 0}, {1, 8, 4});
    StartRace();
    RunUntil([&] { return Position().x > 1.5f; }, 60);
    ASSERT_TRUE(racer->Jump());
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::ClimbingUp; }, 60));
    EXPECT_FALSE(Anim()->GetBool("OnGround"));
    EXPECT_FALSE(Anim()->GetBool("OnWall"));
    EXPECT_TRUE(racer->IsDoubleJumped()) << "touching a wall uses the air jump";
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::ClimbingDown; }, 60));
    ASSERT_TRUE(RunUntil([&] { return Velocity().y < -0.5f; }, 120));
    RunFrames(1);
    EXPECT_TRUE(Anim()->GetBool("OnWall"));
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnGround; }, 300));
    EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(-1, 0, 0));
}

// Without an area, landing turns the racer about, to -1. An area with its wall flag unset
// suppresses the turn, so the direction stays 1; with the flag set the racer turns as usual. The
// force is applied while the racer is already sliding down, so that it is in effect on landing.
TEST_F(StateManagerTest, LandingFromAWallInsideAForceAreaKeepsTheDirectionUnlessItsWallFlagIsSet) {
    struct Case {
        bool area;
        bool wallFlag;
        float directionAfter;
    };
    for (const Case& c : {Case{false, false, -1}, Case{true, false, 1}, Case{true, true, -1}}) {
        Rebuild();
        AddBlock("Wall", {4.5f, 4, 0}, {1, 8, 4});
        StartRace();
        RunUntil([&] { return Position().x > 1.5f; }, 60);
        racer->Jump();
        ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::ClimbingDown; }, 120));
        if (c.area) racer->ApplyAreaForce(1, 1, c.wallFlag);
        ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnGround; }, 300));
        EXPECT_EQ(racer->GetMoveDirection().x, c.directionAfter) << c.area << c.wallFlag;
        EXPECT_FALSE(racer->IsAreaForceApplyed()) << "plain ground ends the area";
    }
}

TEST_F(StateManagerTest, RampsAndSlidesAreNeverClimbed) {
    for (int kind = 0; kind < 2; ++kind) {
        Rebuild();
        // The same place and size as the wall that is climbed in the tests above, with the same
        // run-up and jump, so the kind of element makes the difference.
        const glm::vec3 centre(4.5f, 4, 0), size(1, 8, 4);
        if (kind == 0) {
            AddElement<Ramp>("Ramp", centre, size, false, {}, {0, 0, 30});
        } else {
            AddElement<SlidePlatform>("Slide", centre, size, false);
        }
        StartRace();
        RunUntil([&] { return Position().x > 1.5f; }, 60);
        racer->Jump();
        bool climbed = false;
        // The condition returns false on purpose: all 60 frames run, and climbed keeps any wall
        // state seen on the way, even one that lasted a single frame.
        RunUntil(
            [&] {
                climbed = climbed || OnWall(racer->GetState());
                return false;
            },
            60);
        EXPECT_FALSE(climbed) << (kind == 0 ? "ramp" : "slide");
    }
}

TEST_F(StateManagerTest, ASlideSpeedsTheRacerUpAlongItsExitDirectionUntilPlainGround) {
    AddElement<SlidePlatform>("Slide", {4, 0.5f, 0}, {12, 1, 4}, false, [](SlidePlatform& s) {
        s.slideSpeedPower = 2;
        s.exitDirection = {1, 0, 0};
    });
    racer->GetRigidbody()->SetPosition({0, 1 + RacerHeight() / 2 + 0.02f, 0});
    // Faces the racer against the slide's exit direction, so that the 1 expected below can only
    // come from the slide.
    racer->moveDirection = {-1, 0, 0};
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return Anim()->GetBool("isSliding"); }, 30));
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 2);
    EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(1, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return !Anim()->GetBool("isSliding"); }, 120));
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1);
    // The slide ends at x = 10, so the effect must have lasted nearly to its edge.
    EXPECT_GT(Position().x, 9.5f);
}

TEST_F(StateManagerTest, ARacerThatJustJumpedEntersTheSlideOnlyAfterAFifthOfASecond) {
    AddElement<SlidePlatform>("Slide", {10, 0.5f, 0}, {40, 1, 4}, false,
                              [](SlidePlatform& s) { s.slideSpeedPower = 1.5f; });
    racer->GetRigidbody()->SetPosition({0, 1 + RacerHeight() / 2 + 0.02f, 0});
    StartRace();
    RunFrames(30);
    ASSERT_TRUE(Anim()->GetBool("isSliding"));
    // Leaves the slide state, with the racer still above the slide, so that entering it again can
    // be timed.
    racer->ResetPlayer();
    StartRace();
    const float jumped = Now();
    // Pretends that the racer jumped just now. Nine frames of 0.02 s make 0.18 s, still under the
    // 0.2 s limit; the slide must then begin before 0.25 s.
    racer->lastJumpTime = jumped;
    RunFrames(9);
    EXPECT_FALSE(Anim()->GetBool("isSliding"));
    ASSERT_TRUE(RunUntil([&] { return Anim()->GetBool("isSliding"); }, 30));
    EXPECT_GE(Now() - jumped, 0.2f);
    EXPECT_LT(Now() - jumped, 0.25f);
}

// The upper slide ends at x = 6 and the lower one's top is at 1. From a top of 4 the drop is 3,
// and the slide with its speed of 1.5 goes on in the air; from 8 the drop is 7, and the slide ends
// with the speed back at 1.
TEST_F(StateManagerTest, ASlideLastsInTheAirWhileAnotherSlidePartIsNotFarBelow) {
    struct Case {
        float upperTop;
        bool slidingInTheAir;
    };
    for (const Case& c : {Case{4, true}, Case{8, false}}) {
        Rebuild();
        AddElement<SlidePlatform>("Upper", {2, c.upperTop - 0.5f, 0}, {8, 1, 4}, false,
                                  [](SlidePlatform& s) { s.slideSpeedPower = 1.5f; });
        AddElement<SlidePlatform>("Lower", {14, 0.5f, 0}, {20, 1, 4}, false,
                                  [](SlidePlatform& s) { s.slideSpeedPower = 1.5f; });
        racer->GetRigidbody()->SetPosition({0, c.upperTop + RacerHeight() / 2 + 0.02f, 0});
        StartRace();
        ASSERT_TRUE(RunUntil([&] { return Anim()->GetBool("isSliding"); }, 30));
        // Half a unit past the upper slide's edge; the three frames after it give the state time
        // to follow.
        ASSERT_TRUE(RunUntil([&] { return Position().x > 6.5f; }, 120));
        RunFrames(3);
        EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
        EXPECT_EQ(Anim()->GetBool("isSliding"), c.slidingInTheAir) << c.upperTop;
        EXPECT_FLOAT_EQ(racer->speedMultiplier, c.slidingInTheAir ? 1.5f : 1) << c.upperTop;
    }
}

TEST_F(StateManagerTest, AFlipPlatformUnderfootIsShownUntilTheRacerLeavesTheGround) {
    // The top is at -0.5 + 0.51 = 0.01, just above the ground, so the racer can run onto it
    // without meeting a step.
    AddElement<FlipPlatform>("Flip", {4, -0.5f, 0}, {6, 1.02f, 4}, false);
    racer->GetRigidbody()->SetPosition({3, RacerHeight() / 2 + 0.1f, 0});
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return Anim()->GetBool("isFlipPlatform"); }, 90));
    racer->Jump();
    RunFrames(3);
    EXPECT_FALSE(Anim()->GetBool("isFlipPlatform"));
}

// The racer hangs in the air with a flag that does not fit, yet neither the state nor the flag may
// be corrected while the state is a gadget's. Once the state is an ordinary one again, a single
// frame is enough to find the racer in the air and clear the flag.
TEST_F(StateManagerTest, AGadgetOwnsTheStateUntilItLetsGo) {
    racer->GetRigidbody()->SetPosition({0, 5, 0});
    StartRace();
    racer->playerState = PlayerState::OnSwing;
    Anim()->SetBool("OnGround", true);
    RunFrames(10);
    EXPECT_EQ(racer->GetState(), PlayerState::OnSwing);
    EXPECT_TRUE(Anim()->GetBool("OnGround"));
    racer->playerState = PlayerState::OnGround;
    RunFrames(1);
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_FALSE(Anim()->GetBool("OnGround"));
}

}  // namespace
}  // namespace hopline::test
