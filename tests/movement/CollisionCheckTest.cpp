/*
 * Steps a racer through physics by hand with a CollisionCheck probe attached, and checks running,
 * jumping, break forces and the slide's speed factor. Each step lets the probe set the motion,
 * simulates, and then has it update the state. What the probe has already touched is remembered
 * until ResetColliders, so the order of the reset calls is part of the tests.
 */
#include "course/BreakForce.h"
#include "course/SlidePlatform.h"
#include "movement/CollisionCheck.h"
#include "movement/RacerParts.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

// The course tool's invisible racer: stepped by hand, with the probe doing the state work.
class CollisionCheckTest : public RacerFixture {
public:
    void SetUp() override {
        RacerFixture::SetUp();
        // These frames still run with automatic simulation; after it is switched off, the bodies
        // move only when a test calls Simulate.
        RunFrames(2);
        platform::Physics::SetAutoSimulation(false);
        // On the ignore-raycast layer, so its own overlap tests leave its capsule out.
        racer->gameObject()->SetLayer(platform::Layers::IgnoreRaycast);
        probe = racer->gameObject()->AddComponent<CollisionCheck>();
        probe->control = racer;
        probe->coll = racer->parts->coll;
        probe->rigid = racer->GetRigidbody();
        probe->groundLayerMask = racer->groundLayerMask;
        // A kinematic body would ignore the velocities and forces that the tests measure.
        racer->GetRigidbody()->SetIsKinematic(false);
    }

    void Step(int steps) {
        for (int i = 0; i < steps; ++i) {
            // The order matters: the velocity is set before the simulation uses it, and the state
            // is judged from the position after the move.
            probe->UpdatePhysics(0.02f);
            platform::Physics::Simulate(0.02f);
            probe->UpdatePlayerState();
        }
    }

    CollisionCheck* probe = nullptr;
};

TEST_F(CollisionCheckTest, TheSimulatedRacerRunsOnTheGroundAtItsNormalSpeed) {
    Step(120);
    EXPECT_EQ(probe->GetPlayerState(), PlayerState::OnGround);
    EXPECT_TRUE(probe->CheckMoveSpeed());
    const glm::vec3 stand = probe->GroundPosition();
    // The position returned is that of the body's centre, so on ground at height 0 its y is half
    // the racer's height.
    EXPECT_NEAR(stand.y, probe->GetHalfPlayerHeight(), 1e-3f);
    EXPECT_NEAR(stand.x, Position().x, 1e-3f);
    probe->NormalJump();
    Step(3);
    EXPECT_EQ(probe->GetPlayerState(), PlayerState::OnAir);
}

TEST_F(CollisionCheckTest, ABreakForceActsOncePerSimulationRun) {
    AddElement<BreakForce>("Break", {0, 1, 0}, {3, 3, 4}, true, [](BreakForce& b) {
        b.breakPower = 5;
        b.breakDirection = {0, 1, 0};
    });
    // Cleared before each measurement, so the velocity read afterwards comes from this update
    // alone.
    probe->ResetVelocity();
    probe->UpdatePlayerState();
    EXPECT_NEAR(probe->GetRigid()->velocity().y, 0, 1e-4f) << "a velocity change waits for the step";
    platform::Physics::Simulate(0.02f);
    EXPECT_NEAR(probe->GetRigid()->velocity().y, 5, 0.05f);
    // Only the velocity is cleared here, not the touched colliders, so the same force adds nothing
    // the second time.
    probe->ResetVelocity();
    probe->UpdatePlayerState();
    platform::Physics::Simulate(0.02f);
    EXPECT_NEAR(probe->GetRigid()->velocity().y, 0, 0.05f) << "seen once in this run";
    // Forgets the touched colliders, which starts a new run in which the force acts again.
    probe->ResetColliders();
    probe->ResetVelocity();
    probe->UpdatePlayerState();
    platform::Physics::Simulate(0.02f);
    EXPECT_GT(probe->GetRigid()->velocity().y, 4) << "a new run sees it again";
}

TEST_F(CollisionCheckTest, TheSpeedFactorLastsOnlyOverASlide) {
    AddElement<SlidePlatform>("Slide", {20, 0.5f, 0}, {10, 1, 4}, false);
    // The racer's own factor is 2, yet the probe reports 1 until it is over a slide.
    racer->speedMultiplier = 2;
    Step(2);
    EXPECT_FLOAT_EQ(probe->PlayerSpeedMultiplier(), 1) << "plain ground";
    // The slide is centred at 0.5 and 1 high, so its top is at 1. Half the racer's height plus a
    // gap of 0.02 puts the feet just above it.
    probe->SetPlayerPosition({20, 1 + RacerHeight() / 2 + 0.02f, 0});
    Step(1);
    probe->UpdateSpeedMultiplier(2);
    Step(3);
    EXPECT_FLOAT_EQ(probe->PlayerSpeedMultiplier(), 2) << "on the slide";
}

}  // namespace
}  // namespace hopline::test
