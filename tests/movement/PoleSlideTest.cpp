/*
 * Lets a racer run off a high shelf onto a pole and checks both ways of leaving it: sliding down
 * to the ground, or jumping off part-way. A test places the shelf and the racer, builds the pole
 * from its JSON, starts the race and then waits for the state OnPole, since the later checks mean
 * nothing before the grip. Either way out must turn the racer to the pole's exit direction, -x;
 * the jump must also throw it with the exit force.
 */
#include "course/PolePlatform.h"
#include "platform/scene/GameObject.h"
#include "support/GadgetCourse.h"

namespace hopline::test {
namespace {

using PoleSlideTest = RacerFixture;

// A shelf 6 high that ends at x = 4, and a pole just past its edge down to the ground; the racer leaves the pole
// running back the way it came, under the shelf.
constexpr const char* kPole =
    R"({"type": "PolePlatform", "position": [5, 4, 0], "size": [1, 8, 4], "poleType": "Dance", "downGravity": 20,
        "exitForce": [-6, 10, 0], "exitDirection": [-1, 0, 0], "disabledXVelocity": true})";

// The block is centred at y 5.75 and 0.5 thick, so its top is at 6. The position is the body's
// centre, hence the half height; the extra 0.02 keeps the body from starting inside the shelf.
void OnTheLedge(RacerFixture& f) {
    f.AddBlock("Shelf", {-2, 5.75f, 0}, {12, 0.5f, 4});
    f.racer->GetRigidbody()->SetPosition({0, 6 + f.RacerHeight() / 2 + 0.02f, 0});
}

TEST_F(PoleSlideTest, ARacerGripsThePoleSlidesDownAndRunsOnInTheExitDirection) {
    OnTheLedge(*this);
    BuildGadgets(*this, kPole);
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnPole; }, 120));
    EXPECT_FLOAT_EQ(Position().x, 5) << "lined up with the pole";
    EXPECT_TRUE(Anim()->GetBool("OnPole"));
    EXPECT_EQ(Anim()->GetInteger("PoleType"), 1);
    const float top = Position().y;
    RunFrames(10);
    EXPECT_LT(Position().y, top - 0.1f) << "sliding down";
    EXPECT_NEAR(Position().x, 5, 1e-3f) << "straight down the pole";
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnGround; }, 300));
    EXPECT_FALSE(Anim()->GetBool("OnPole"));
    EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(-1, 0, 0)) << "the pole's exit, not the way it came";
    EXPECT_NEAR(Position().y, RacerHeight() / 2, 0.1f);
    RunFrames(30);
    EXPECT_LT(Velocity().x, -1) << "running on";
}

TEST_F(PoleSlideTest, AJumpOnThePoleThrowsItOffWithTheExitForceAndNoNormalJump) {
    OnTheLedge(*this);
    BuildGadgets(*this, kPole);
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnPole; }, 120));
    RunFrames(3);
    EXPECT_TRUE(racer->Jump());
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_TRUE(Anim()->GetBool("isJumped"));
    EXPECT_FALSE(Anim()->GetBool("OnPole"));
    EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(-1, 0, 0));
    // With the forward drive off, x stays at the exit force's -6 in the check below instead of
    // moving towards the running speed.
    EXPECT_TRUE(racer->moveForceDisabled);
    ASSERT_TRUE(RunUntil([&] { return Velocity().y > 0; }, 3));
    EXPECT_FLOAT_EQ(Velocity().x, -6) << "only the exit force, no forward drive";
    EXPECT_NEAR(Velocity().y, 10 - racer->gravity * 0.02f, 0.5f) << "no jump power on top, one step of pull";
    RunFrames(10);
    EXPECT_NE(racer->GetState(), PlayerState::OnPole) << "the same pole is not gripped again in the air";
}

}  // namespace
}  // namespace hopline::test
