/*
 * Runs a simulated racer into course elements and checks what the contact does to its velocity,
 * direction, speed factor and state. Each test places its elements through the fixture, calls
 * StartRace and then steps the simulation, either by a number of frames or until a condition
 * holds. The second number given to RunUntil limits the wait, so a contact that does not happen
 * fails the test instead of hanging it. Elements are set up before the race starts, because the
 * racer begins to run towards them at once.
 */
#include <cmath>

#include "course/FlipPlatform.h"
#include "course/ForceArea.h"
#include "course/Ramp.h"
#include "course/SpeedArea.h"
#include "course/Teleport.h"
#include "course/Trampoline.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

using ElementContactTest = RacerFixture;

// A gate is 1 thick along the run and 4 high. Centered at y = 2 it reaches from the ground to y =
// 4, and at x = 4.5 it covers x from 4 to 5.
const glm::vec3 GateSize(1, 4, 4);

TEST_F(ElementContactTest, ATrampolineThrowsTheRacerWhichKeepsRunningUnlessItsForwardDriveIsOff) {
    struct Case {
        bool disabledXVelocity;
        float startX;
        glm::vec3 runDirection;
    };
    const glm::vec3 launch(0.3f, 1, 0);
    // The first case runs forward into the gate. The second starts beyond it at x = 9 and runs
    // back, so that a launch towards +x has to turn the run around.
    for (const Case& c : {Case{false, 0, {1, 0, 0}}, Case{true, 9, {-1, 0, 0}}}) {
        // The case before has moved the racer and left its own trampoline behind, so each case
        // begins with a new setup.
        Rebuild();
        AddElement<Trampoline>("Trampoline", {4.5f, 2, 0}, GateSize, true, [&](Trampoline& t) {
            t.jumpPower = 18;
            t.jumpDirection = c.disabledXVelocity ? launch : glm::vec3(0, 1, 0);
            t.disabledXVelocity = c.disabledXVelocity;
        });
        // Half the racer's height puts its feet on the ground at y = 0, and the extra 0.02 keeps
        // it from starting inside the ground.
        racer->GetRigidbody()->SetPosition({c.startX, RacerHeight() / 2 + 0.02f, 0});
        racer->moveDirection = c.runDirection;
        StartRace();
        ASSERT_TRUE(RunUntil([&] { return Velocity().y > 10; }, 120)) << c.disabledXVelocity;
        EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
        RunFrames(12);
        if (c.disabledXVelocity) {
            EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(1, 0, 0)) << "the run turns to the launch's side";
            EXPECT_TRUE(racer->moveForceDisabled);
            // The sideways part of the launch is 0.3 * 18 = 5.4, and it must still be there 12
            // frames later, since nothing drives the racer forward.
            EXPECT_NEAR(Velocity().x, launch.x * 18, 1e-3f) << "no forward drive in the flight";
            // Landing is what gives the forward drive back. The frames after it leave time for the
            // speed to build up again.
            ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnGround; }, 180));
            RunFrames(20);
            EXPECT_FALSE(racer->moveForceDisabled);
            EXPECT_GT(Velocity().x, 1) << "back on the ground it runs on";
        } else {
            EXPECT_FALSE(racer->moveForceDisabled);
            EXPECT_NEAR(Velocity().x, racer->moveSpeed, 0.3f);
        }
    }
}

TEST_F(ElementContactTest, TouchingARampTurnsTheRunAlongItsSlope) {
    auto* ramp = AddElement<Ramp>("Ramp", {7, 0.9f, 0}, {6, 0.5f, 4}, false, {}, {0, 0, 20});
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->GetMoveDirection().y > 0; }, 120));
    EXPECT_EQ(racer->GetMoveDirection(), ramp->GetRampDirection());
    // The direction keeps x at 1 and is not scaled to unit length, so y is the slope itself:
    // tan(20°) is about 0.364.
    EXPECT_NEAR(racer->GetMoveDirection().y, std::tan(glm::radians(20.0f)), 1e-4f);
    RunFrames(20);
    EXPECT_GT(Position().y, 1.2f) << "the racer goes up the slope";
}

TEST_F(ElementContactTest, AFlipPlatformChangesTheSpeedWhileTheRacerTouchesIt) {
    // The center at -0.5 and the height of 1.02 put the top at 0.01, just above the ground, so the
    // racer touches the platform without having to climb. It reaches from x = 2 to x = 8.
    AddElement<FlipPlatform>("Flip", {5, -0.5f, 0}, {6, 1.02f, 4}, false,
                             [](FlipPlatform& f) { f.speedMultiplier = 2; });
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->speedMultiplier != 1; }, 120));
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 2);
    RunFrames(20);
    EXPECT_GT(Velocity().x, 1.5f * racer->moveSpeed) << "twice as fast on it";
    ASSERT_TRUE(RunUntil([&] { return racer->speedMultiplier == 1; }, 120));
    // The factor must last to about the end of the platform at x = 8, with half a unit allowed for
    // the racer's own width.
    EXPECT_GT(Position().x, 7.5f);
}

// An area laid on the ground: the strip the racer runs on is part of it, and so is the volume over it.
ForceArea* AddForceStrip(RacerFixture& f, float fromX, float toX) {
    // For a strip from 3 to 30 the center is 16.5 and the length 27. As with the flip platform,
    // the top lies at 0.01.
    auto* area = f.AddElement<ForceArea>("ForceArea", {(fromX + toX) / 2, -0.5f, 0}, {toX - fromX, 1.02f, 4}, false,
                                         [](ForceArea& a) {
                                             a.speedMultiplier = 1.5f;
                                             a.jumpMultiplier = 1.2f;
                                         });
    auto* volume = area->gameObject()->AddComponent<platform::BoxCollider>();
    volume->SetIsTrigger(true);
    // The center is relative to the object at y = -0.5, so the volume is centered at y = 2 and
    // covers 0 to 4, where a jumping racer still is inside the area.
    volume->SetCenter({0, 2.5f, 0});
    volume->SetSize({toX - fromX, 4, 4});
    return area;
}

TEST_F(ElementContactTest, AForceAreaSpacesTheJumpsAndLastsUntilTheRacerLandsOutsideOne) {
    AddForceStrip(*this, 3, 30);
    // Taken before the area changes it, for the comparison during the effect and after its end.
    const float jump = racer->jumpPower;
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->IsAreaForceApplyed(); }, 90));
    RunFrames(10);
    EXPECT_TRUE(racer->IsAreaForceApplyed()) << "standing on the area keeps it";
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(racer->jumpPower, jump * 1.2f);
    EXPECT_FLOAT_EQ(Anim()->GetFloat("JumpType"), 1);
    ASSERT_TRUE(racer->Jump());
    const float jumped = Now();
    RunFrames(3);
    EXPECT_FALSE(racer->Jump()) << "no air jump inside an area";
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnGround; }, 120));
    // The racer has to be down again well before 1.1 s have passed. Otherwise the refusal below
    // could not be told from a jump that was refused in the air.
    ASSERT_LT(Now() - jumped, 1.05f);
    EXPECT_TRUE(racer->IsAreaForceApplyed());
    EXPECT_FALSE(racer->Jump()) << "jumps inside an area are 1.1 s apart";
    ASSERT_TRUE(RunUntil([&] { return Now() - jumped > 1.15f; }, 120));
    EXPECT_TRUE(racer->Jump());
    // A jump out over the end of the area: the effect lasts through the flight and ends on plain ground.
    ASSERT_TRUE(RunUntil([&] { return Position().x > 27 && racer->GetState() == PlayerState::OnGround; }, 240));
    // The condition itself tries to jump on each check, because the jump before may be less than
    // 1.1 s ago and the first tries may be refused.
    ASSERT_TRUE(RunUntil([&] { return racer->Jump(); }, 90));
    ASSERT_TRUE(RunUntil([&] { return Position().x > 30.5f; }, 60));
    ASSERT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_TRUE(racer->IsAreaForceApplyed());
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnGround; }, 120));
    EXPECT_FALSE(racer->IsAreaForceApplyed());
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1);
    EXPECT_FLOAT_EQ(racer->jumpPower, jump);
}

TEST_F(ElementContactTest, SpeedAreasMultiplyAndAnAreaInEffectEndsFirst) {
    AddElement<SpeedArea>("Fast", {4.5f, 2, 0}, GateSize, true, [](SpeedArea& s) { s.speedMultiplier = 2; });
    AddElement<SpeedArea>("Slow", {12.5f, 2, 0}, GateSize, true, [](SpeedArea& s) { s.speedMultiplier = 0.5f; });
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->speedMultiplier == 2; }, 90));
    RunFrames(10);
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 2) << "leaving changes nothing";
    // Puts an area in effect by hand while the factor is 2. Entering the slow gate must first end
    // it, which brings back the 2, and then multiply: 2 * 0.5 = 1.
    racer->ApplyAreaForce(3, 1, false);
    ASSERT_TRUE(RunUntil([&] { return Position().x > 14; }, 120));
    EXPECT_FALSE(racer->IsAreaForceApplyed());
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1) << "2 and 0.5 in turn leave the factor where it was";
}

TEST_F(ElementContactTest, ATeleportMovesTheRacerAndTurnsItButKeepsItsSpeed) {
    auto* target = scene->CreateGameObject("Target");
    target->transform()->SetPosition({40, RacerHeight() / 2 + 0.5f, 0});
    AddElement<Teleport>("Teleport", {4.5f, 2, 0}, GateSize, true, [&](Teleport& t) {
        t.teleportPosition = target;
        t.exitDirection = {-1, 0, 0};
    });
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return Position().x > 30; }, 120));
    EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(-1, 0, 0));
    EXPECT_NEAR(Position().x, 40, 0.3f);
    // Read as soon as the racer has arrived. The run already points to -x while the velocity still
    // points to +x, and further frames would let the drive change it.
    EXPECT_GT(Velocity().x, 0.8f * racer->moveSpeed) << "the speed it had is kept";
}

}  // namespace
}  // namespace hopline::test
