/*
 * Follows a racer onto a ladder, up its line and off again, by the exit volume at the top or by a
 * jump. Running into the ladder's volume latches the racer at a fixed distance from the line and
 * puts the ladder's factor on its speed. Leaving has to undo that factor but keep the velocity.
 * One test calls LadderControl directly to find the exact distance at which the latch still works.
 */
#include "course/LadderPlatform.h"
#include "movement/LadderControl.h"
#include "platform/scene/GameObject.h"
#include "support/GadgetCourse.h"

namespace hopline::test {
namespace {

using LadderClimbTest = RacerFixture;

// A straight-up ladder at x = 6 beside a ledge whose top is at 6; its exit volume lies above the ledge's top.
constexpr const char* kLadder =
    R"({"type": "LadderPlatform", "position": [5, 4, 0], "size": [1, 8, 4], "startPosition": [6, 0, 0],
        "finishPosition": [6, 9, 0], "ladderMultiplier": 0.5},
       {"type": "LadderExit", "position": [5.1, 8.6, 0], "size": [1.4, 0.4, 4]})";

TEST_F(LadderClimbTest, ARacerLatchesBesideTheLineClimbsAtItsFactorAndRunsOnAtTheTop) {
    // The ledge spans x = 6..18 with its top at 6, so its face lies right at the ladder's line.
    // The exit volume starts at y = 8.4. A racer reaching about 0.9 above and below its centre
    // touches it with the centre near 7.5 and its feet near 6.6, high enough to run on over the
    // edge.
    AddBlock("Ledge", {12, 3, 0}, {12, 6, 4});
    BuildGadgets(*this, kLadder);
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnLadder; }, 120));
    EXPECT_NEAR(Position().x, 6 - 0.9f, 1e-3f) << "0.9 from the line";
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 0.5f);
    EXPECT_TRUE(Anim()->GetBool("OnLadder"));
    RunFrames(10);
    EXPECT_NEAR(Velocity().y, racer->moveSpeed * 0.5f, 1e-3f) << "up the line at half the run speed, no gravity";
    EXPECT_NEAR(Velocity().x, 0, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() != PlayerState::OnLadder; }, 300));
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir) << "the exit volume lets go";
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1) << "the ladder's factor is undone";
    // The tolerance leaves room for the gravity that acts again as soon as the racer is let go.
    EXPECT_NEAR(Velocity().y, racer->moveSpeed * 0.5f, 0.8f) << "the ladder velocity is kept";
    EXPECT_FALSE(Anim()->GetBool("OnLadder"));
    ASSERT_TRUE(RunUntil([&] { return Position().x > 9; }, 120)) << "it runs on over the ledge";
    // The centre of a standing racer is about 0.9 above the ledge's top at 6.
    EXPECT_NEAR(Position().y, 6.9f, 0.1f);
}

TEST_F(LadderClimbTest, TheLatchNeedsTheRacerBesideTheLineAtLeastTheClimbingDistanceAway) {
    struct Case {
        float gap;
        bool latches;
    };
    // The limit itself still latches: a gap of 0.9 does, 0.89 does not, and there is no upper
    // limit up to the 2 tried here.
    for (const Case& c : {Case{0.9f, true}, Case{0.89f, false}, Case{2, true}}) {
        Rebuild();
        BuildGadgets(*this, kLadder);
        StartRace();
        auto* ladder = scene->FindObjectOfType<LadderPlatform>();
        // The racer is placed between the line's ends and StartLadder is called without a frame in
        // between, so neither physics nor the ladder's own trigger can change the gap first.
        racer->transform()->SetPosition({6 - c.gap, 2, 0});
        racer->GetComponent<LadderControl>()->StartLadder(ladder);
        EXPECT_EQ(racer->GetState() == PlayerState::OnLadder, c.latches) << c.gap;
    }
}

TEST_F(LadderClimbTest, AJumpLetsGoWithoutAPushAndKeepsTheLadderVelocity) {
    BuildGadgets(*this, kLadder);
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnLadder; }, 120));
    RunFrames(20);
    // No frame runs between this reading and the check after the jump, so the two velocities can
    // be compared exactly.
    const glm::vec3 before = Velocity();
    EXPECT_TRUE(racer->Jump());
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_EQ(Velocity(), before) << "no jump force";
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1);
}

}  // namespace
}  // namespace hopline::test
