/*
 * Builds a rope from JSON and checks it first as a physical chain, then as something racers climb.
 * RopeSpawn makes the segments, and each hanging one refers back to the one template rope. A
 * running racer grabs a segment, climbs, and leaves either at the exit volume, thrown by the exit
 * force, or by jumping. The tests wait for the state OnRope before they check the climb.
 */
#include <glm/geometric.hpp>

#include "course/Rope.h"
#include "course/RopeSpawn.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "support/GadgetCourse.h"

namespace hopline::test {
namespace {

using RopeClimbTest = RacerFixture;

// A rope hanging from an anchor at height 9 down to 1, its bottom within reach of a running racer's head, and
// an exit volume near its top.
std::string RopeJson(const char* exit = R"(, {"type": "RopeExit", "position": [8, 7.6, 0], "size": [3, 0.5, 4]})") {
    // The exit is a further element after the rope's object, so its text begins with a comma. An
    // empty string leaves a rope without an exit volume.
    return std::string(
               R"({"type": "Rope", "position": [8, 9, 0], "size": [1, 0.5, 4], "ropeFinishPosition": [8, 1, 0],
        "exitForce": [6, 9, 0], "ropeMultiplier": 1.2, "exitDirection": [1, 0, 0], "disabledXVelocity": true})") +
           exit;
}

RopeSpawn* Spawner(RacerFixture& f) { return f.scene->FindObjectOfType<RopeSpawn>(); }

TEST_F(RopeClimbTest, TheRopeIsAChainOfJointedSegmentsOneApartWithFreerBottomSegments) {
    BuildGadgets(*this, RopeJson(""));
    RunFrames(1);
    RopeSpawn* spawn = Spawner(*this);
    ASSERT_EQ(spawn->rigids.size(), 8u) << "truncate(3.5 / 0.5) + 1";
    EXPECT_FLOAT_EQ(spawn->ropeDistance, 3.5f);
    EXPECT_TRUE(spawn->rigids.front()->isKinematic()) << "the top one holds the chain";
    // Starts at 1 because segment 0 is the kinematic one that the others hang from.
    for (std::size_t i = 1; i < spawn->rigids.size(); ++i) {
        EXPECT_FALSE(spawn->rigids[i]->isKinematic());
        EXPECT_EQ(spawn->rigids[i]->GetComponent<Rope>()->GetParentRope(), spawn->rope.Get());
    }
    // Eight segments: from truncate(8 * 0.7) = 5 on, the drag drops by a tenth of the index.
    EXPECT_FLOAT_EQ(spawn->rigids[4]->drag(), spawn->segmentDrag);
    EXPECT_FLOAT_EQ(spawn->rigids[5]->drag(), spawn->segmentDrag - 0.5f);
    EXPECT_FLOAT_EQ(spawn->rigids[7]->drag(), spawn->segmentDrag - 0.7f);
    RunFrames(60);
    for (std::size_t i = 1; i < spawn->rigids.size(); ++i) {
        const float gap =
            glm::length(spawn->rigids[i]->transform()->position() - spawn->rigids[i - 1]->transform()->position());
        EXPECT_NEAR(gap, 1, 0.05f) << "the joints hold the segments together";
    }
    EXPECT_GT(spawn->rigids.back()->transform()->position().x, 8.005f) << "the first push sets it swinging";
}

TEST_F(RopeClimbTest, ARacerGrabsTheNearestSegmentClimbsAndIsThrownOffAtTheExit) {
    BuildGadgets(*this, RopeJson());
    StartRace();
    RunFrames(120);
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnRope; }, 200));
    EXPECT_TRUE(Anim()->GetBool("OnRope"));
    // The segments share this template as their parent, so remembering it stands for the whole
    // rope rather than for the one segment that was grabbed.
    EXPECT_EQ(racer->GetLastPlatform(), Spawner(*this)->rope.Get()) << "the template rope is remembered";
    EXPECT_TRUE(racer->IsDoubleJumped()) << "no air jump after letting go";
    const float grabbed = Position().y;
    RunFrames(20);
    EXPECT_GT(Position().y, grabbed + 0.5f) << "climbing";
    // The rope swings, so the racer is compared with the segment nearest to it now, not with the
    // anchor's x of 8.
    EXPECT_LT(Position().x, Spawner(*this)->GetClosestRopePart(Position())->transform()->position().x)
        << "beside the rope, on the side it came from";
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() != PlayerState::OnRope; }, 300));
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_FALSE(Anim()->GetBool("OnRope"));
    EXPECT_TRUE(Anim()->GetBool("isJumped"));
    EXPECT_TRUE(racer->moveForceDisabled);
    // Stops at the first frame that shows the throw, so that the speed is read before anything
    // else can change it.
    ASSERT_TRUE(RunUntil([&] { return Velocity().x > 0; }, 3));
    EXPECT_FLOAT_EQ(Velocity().x, 6) << "the exit force";
    RunFrames(20);
    EXPECT_NE(racer->GetState(), PlayerState::OnRope) << "not grabbed again before landing";
}

// There is no exit volume here, so the jump is what ends the first racer's climb. The second
// starts 2 further back and arrives later, when the rope is already taken.
TEST_F(RopeClimbTest, AJumpLetsGoAndTwoRacersClimbOneRope) {
    Controller* second = MakeRacer("Second", {-2, RacerHeight() / 2 + 0.02f, 0}, false, 1);
    BuildGadgets(*this, RopeJson(""));
    StartRace();
    StartRace(second);
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnRope; }, 300));
    ASSERT_TRUE(RunUntil([&] { return second->GetState() == PlayerState::OnRope; }, 300));
    EXPECT_EQ(racer->GetState(), PlayerState::OnRope);
    // This must succeed although grabbing the rope has used up the air jump: letting go does not
    // count as one.
    EXPECT_TRUE(racer->Jump());
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_EQ(second->GetState(), PlayerState::OnRope) << "the other one climbs on";
    const float y = Position(second).y;
    RunFrames(10);
    EXPECT_GT(Position(second).y, y);
}

}  // namespace
}  // namespace hopline::test
