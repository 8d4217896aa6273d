/*
 * Ways off a gadget other than its normal end are tried on five kinds: a reset, an elimination,
 * and a jump while another racer is on the same gadget. For each ride the scene is rebuilt, one
 * gadget is built from its JSON text, and the racer runs into it until its state shows that it has
 * latched. After that no trace of the ride may stay with the racer that left, and the other
 * racer's ride must go on undisturbed.
 */
#include <glm/geometric.hpp>

#include "movement/Controller.h"
#include "platform/scene/GameObject.h"
#include "support/GadgetCourse.h"

namespace hopline::test {
namespace {

using GadgetStopTest = RacerFixture;

// One row of the ride table. The state is what a test waits for as proof that the racer is really
// on the gadget, and the elements text goes to BuildGadgets unchanged.
struct Ride {
    const char* what;
    const char* elements;
    PlayerState state;
};

// One of each gadget a racer running from x = 0 meets on the ground.
const Ride kRides[] = {
    {"zipline",
     R"({"type": "Zipline", "position": [8, 2, 0], "size": [8, 4, 4], "startPosition": [4, 3.5, 0],
         "finishPosition": [30, 3.5, 0], "speedMultiplier": 1.5})",
     PlayerState::OnZipline},
    {"ladder",
     R"({"type": "LadderPlatform", "position": [5, 4, 0], "size": [1, 8, 4], "startPosition": [6, 0, 0],
         "finishPosition": [6, 20, 0], "ladderMultiplier": 0.5})",
     PlayerState::OnLadder},
    {"swing",
     R"({"type": "Swing", "position": [8, 3.4, 0], "size": [1.4, 3.6, 4], "pivot": [8, 7.4, 0],
         "startEular": [0, 0, 35], "finishEular": [0, 0, -35], "speed": 80, "exitForce": [7, 12, 0],
         "exitGravity": 30})",
     PlayerState::OnSwing},
    {"rope",
     R"({"type": "Rope", "position": [8, 12, 0], "size": [1, 0.5, 4], "ropeFinishPosition": [8, 1, 0],
         "exitForce": [6, 9, 0], "ropeMultiplier": 1})",
     PlayerState::OnRope},
    {"air boots",
     R"({"type": "AirBootsPlatform", "position": [6, 0.5, 0], "size": [2, 1, 4], "exitDirection": [5, 12, 0]})",
     PlayerState::OnAirBoots},
};

TEST_F(GadgetStopTest, AResetOrAnEliminationOnAGadgetLeavesNoRideOrPoseBehind) {
    // Both ways of stopping run over the whole table, ten rides in all, each in a fresh scene so
    // that nothing carries over.
    for (bool eliminated : {false, true}) {
        for (const Ride& ride : kRides) {
            Rebuild();
            BuildGadgets(*this, ride.elements);
            StartRace();
            ASSERT_TRUE(RunUntil([&] { return racer->GetState() == ride.state; }, 200)) << ride.what;
            // A third of a second on the gadget gets the ride well under way, so there is a
            // factor, a pose and a motion to clean up.
            RunFrames(20);
            if (eliminated)
                racer->Die();
            else
                racer->ResetPlayer();
            EXPECT_EQ(racer->GetState(), PlayerState::OnGround) << ride.what;
            EXPECT_FLOAT_EQ(racer->speedMultiplier, 1) << ride.what;
            // The poses of the other gadgets are checked too, so a stop that clears one flag and
            // leaves or sets another also fails.
            for (const char* pose : {"OnZipline", "OnLadder", "OnSwing", "OnRope", "OnPole", "OnAirBoots"})
                EXPECT_FALSE(Anim()->GetBool(pose)) << ride.what << " " << pose;
            // A gadget that still held the racer would carry it on during the next half second.
            // The position is compared because the state alone wouldn't show that.
            const glm::vec3 stopped = Position();
            RunFrames(30);
            EXPECT_LT(glm::length(Position() - stopped), 0.01f) << ride.what << ": nothing moves it any more";
        }
    }
}

TEST_F(GadgetStopTest, TwoRacersOnOneGadgetEachLeaveItOnTheirOwn) {
    for (const Ride& ride : kRides) {
        Rebuild();
        // The second racer starts 1.5 behind, so it latches later. The long lines, to x = 30 for
        // the zipline and to y = 20 for the ladder, leave the first racer room to be still riding
        // by then.
        Controller* second = MakeRacer("Second", {-1.5f, RacerHeight() / 2 + 0.02f, 0}, false, 1);
        BuildGadgets(*this, ride.elements);
        StartRace();
        StartRace(second);
        ASSERT_TRUE(RunUntil([&] { return racer->GetState() == ride.state; }, 200)) << ride.what;
        ASSERT_TRUE(RunUntil([&] { return second->GetState() == ride.state; }, 200)) << ride.what;
        EXPECT_EQ(racer->GetState(), ride.state) << ride.what << ": both on it at once";
        // No frame runs between the two jumps, so the states show what each call did by itself. A
        // ride kept once per gadget instead of once per racer would throw off both here.
        EXPECT_TRUE(racer->Jump()) << ride.what;
        EXPECT_EQ(racer->GetState(), PlayerState::OnAir) << ride.what;
        EXPECT_EQ(second->GetState(), ride.state) << ride.what << ": the other one rides on";
        EXPECT_TRUE(second->Jump()) << ride.what;
        EXPECT_EQ(second->GetState(), PlayerState::OnAir) << ride.what;
        EXPECT_FLOAT_EQ(racer->speedMultiplier, 1) << ride.what;
        EXPECT_FLOAT_EQ(second->speedMultiplier, 1) << ride.what;
    }
}

}  // namespace
}  // namespace hopline::test
