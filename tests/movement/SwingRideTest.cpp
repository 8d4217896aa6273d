/*
 * Rides a simulated racer on a swinging bar and checks the grab, the spin, the hang, the throw and
 * the stop data that times the spin. A test builds the bar from SwingJson, starts the race where a
 * rider is needed, steps frames until the racer's state or its distance from the bar changes, and
 * compares the outcome with numbers from the bar, its rotator and the racer's SwingControl. Tests
 * with several setups call Rebuild first and look their objects up again afterwards.
 */
#include <cmath>
#include <glm/geometric.hpp>
#include <set>

#include "course/Swing.h"
#include "course/SwingRotate.h"
#include "movement/SwingControl.h"
#include "platform/scene/GameObject.h"
#include "support/GadgetCourse.h"

namespace hopline::test {
namespace {

using SwingRideTest = RacerFixture;

// A bar hanging 4 below its pivot, swinging between +35 and -35 degrees; its volume reaches down to a running
// racer's head.
std::string SwingJson(float exitX = 1, const std::string& extra = "", const char* size = "[1.4, 3.6, 4]") {
    // The pieces are pasted in as raw JSON: extra has to start with a comma, because it lands
    // right before the closing brace, and size has to be a complete list.
    return R"({"type": "Swing", "position": [8, 3.4, 0], "size": )" + std::string(size) + R"(, "pivot": [8, 7.4, 0],
        "startEular": [0, 0, 35], "finishEular": [0, 0, -35], "speed": 80, "exitForce": [7, 12, 0],
        "exitGravity": 30, "exitDirection": [)" +
           std::to_string(exitX) + ", 0, 0]" + extra + "}";
}

Swing* Bar(RacerFixture& f) { return f.scene->FindObjectOfType<Swing>(); }

TEST_F(SwingRideTest, ARacerGrabsTheBarSpinsRoundItHangsAndIsThrownOffWithTheExitForce) {
    BuildGadgets(*this, SwingJson());
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnSwing; }, 120));
    Swing* bar = Bar(*this);
    EXPECT_TRUE(Anim()->GetBool("OnSwing"));
    EXPECT_EQ(racer->GetLastPlatform(), bar);
    auto* control = racer->GetComponent<SwingControl>();
    // Spinning, the racer stays on its orbit round the bar.
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        EXPECT_NEAR(glm::length(Position() - bar->transform()->position()), glm::length(control->swingSpinOffset),
                    1e-3f);
    }
    // Then it hangs below the bar, moved along by the swing's position.
    ASSERT_TRUE(RunUntil([&] { return glm::length(Position() - bar->transform()->position()) > 1.5f; }, 600));
    RunFrames(2);
    // The swing position, -1 to 1, is mapped to 0 to 1: at -1 the racer hangs at swingLoopOffset,
    // at 0 half of moveOffset is added, at 1 the whole of it.
    const float t = (bar->GetSwingPosition() + 1) / 2;
    const glm::vec3 hang = bar->transform()->position() + control->swingLoopOffset + t * control->moveOffset;
    EXPECT_NEAR(glm::length(Position() - hang), 0, 0.15f);
    EXPECT_TRUE(racer->Jump());
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_FALSE(Anim()->GetBool("OnSwing"));
    EXPECT_FLOAT_EQ(Position().z, 0);
    EXPECT_NEAR(glm::dot(racer->transform()->forward(), glm::vec3(0, 0, 1)), 1, 1e-4f);
    EXPECT_TRUE(racer->moveForceDisabled);
    EXPECT_FLOAT_EQ(racer->disabledGravity, 30);
    ASSERT_TRUE(RunUntil([&] { return Velocity().x > 0; }, 3));
    EXPECT_FLOAT_EQ(Velocity().x, 7) << "the exit force, on a body of mass 1, without forward drive";
    // Gravity of 30 takes 1 off the upward speed in 1/30 s, so a tolerance of 1 allows for what is
    // lost before the push is seen.
    EXPECT_NEAR(Velocity().y, 12, 1);
    RunFrames(5);
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir) << "the same bar is not grabbed again at once";
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnGround; }, 300));
    EXPECT_GT(Position().x, 11) << "thrown forward";
}

TEST_F(SwingRideTest, TheStopAngleIsOnTheExitSideAndIncludesTheWayBackWhenHeadingAway) {
    struct Case {
        float exitX;
        int direction;
        float stopAngle;
        bool viaOtherEnd;
    };
    for (const Case& c :
         {Case{1, 1, -35, true}, Case{1, -1, -35, false}, Case{-1, 1, 35, false}, Case{-1, -1, 35, true}}) {
        Rebuild();
        BuildGadgets(*this, SwingJson(c.exitX, R"(, "startDirection": )" + std::to_string(c.direction)));
        RunFrames(1);
        auto* rotator = scene->FindObjectOfType<SwingRotate>();
        const SwingStopData stop = Bar(*this)->GetStopData();
        EXPECT_FLOAT_EQ(stop.stopAngle, c.stopAngle) << c.exitX << " " << c.direction;
        EXPECT_GT(stop.fullTurnTime, 0);
        const float direct =
            rotator->Simulate(rotator->transform()->localEulerAngles(), c.stopAngle, rotator->SwingDirection());
        // The bar starts near the middle, so the direct way takes about a quarter of a back and
        // forth and the way by the other end about three quarters; half of fullTurnTime lies
        // clearly between the two.
        if (c.viaOtherEnd)
            EXPECT_GT(stop.stopTime, stop.fullTurnTime / 2) << "to the current end and back";
        else
            EXPECT_FLOAT_EQ(stop.stopTime, direct);
    }
}

TEST_F(SwingRideTest, ASpinThatWouldBeTooFastWaitsOneMoreBackAndForth) {
    std::set<bool> extras;
    for (int direction : {1, -1}) {
        Rebuild();
        // A volume long enough to reach the racer at either end of the swing; from near the bar, the two first
        // directions give one spin with time enough and one that would be too fast.
        BuildGadgets(*this, SwingJson(1, R"(, "startDirection": )" + std::to_string(direction), "[1.4, 5, 4]"));
        racer->GetRigidbody()->SetPosition({6.4f, RacerHeight() / 2 + 0.02f, 0});
        StartRace();
        Swing* bar = Bar(*this);
        // The side the bar is on just before the grab gives the spin's start heading: 90 to the right, 270 to the left.
        float side = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (racer->GetState() == PlayerState::OnSwing) return true;
                side = bar->transform()->position().x - Position().x;
                return false;
            },
            120))
            << direction;
        // The stop data depends on where the bar is now, so it is read in the frame of the grab,
        // before the swing moves on.
        const SwingStopData stop = bar->GetStopData();
        const float start = side > 0 ? 90.0f : 270.0f;
        // With a stop angle of 35 either way, b is 145. From 90 the spin has 55 degrees to go;
        // from 270 it is past b and goes on through 360, which makes 360 - 125 = 235.
        const float b = 180 - std::fabs(stop.stopAngle);
        const float turn = start <= b ? b - start : 360 - (start - b);
        // A spin above 85 degrees per second counts as too fast: 55 degrees need at least about
        // 0.65 s, 235 degrees about 2.76 s, else one full back and forth is added to the time.
        const bool extra = turn / stop.stopTime > 85;
        extras.insert(extra);
        const float grabbed = Now();
        ASSERT_TRUE(RunUntil([&] { return glm::length(Position() - bar->transform()->position()) > 1.5f; }, 900));
        const float spin = Now() - grabbed;
        EXPECT_NEAR(spin, extra ? stop.stopTime + stop.fullTurnTime : stop.stopTime, 0.05f) << direction;
    }
    EXPECT_EQ(extras.size(), 2u) << "one spin in time, one with the extra turn";
}

TEST_F(SwingRideTest, TheRotatorSwingsBetweenItsEndsAndASwitchedOffOneWaitsForTheFirstGrab) {
    BuildGadgets(*this, SwingJson(1, R"(, "rotatorOn": false)"));
    // Starting far back leaves time for the 60 frames in which the rotator has to stand still
    // before the racer gets to the bar.
    racer->GetRigidbody()->SetPosition({-15, RacerHeight() / 2 + 0.02f, 0});
    StartRace();
    auto* rotator = scene->FindObjectOfType<SwingRotate>();
    RunFrames(60);
    EXPECT_FLOAT_EQ(SwingRotate::GetZEuler(rotator->transform()->localEulerAngles()), 0) << "still";
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnSwing; }, 600));
    float low = 0, high = 0;
    for (int i = 0; i < 400; ++i) {
        RunFrames(1);
        const float z = SwingRotate::GetZEuler(rotator->transform()->localEulerAngles());
        low = std::min(low, z);
        high = std::max(high, z);
    }
    EXPECT_NEAR(high, 35, 3);
    EXPECT_NEAR(low, -35, 3);
}

}  // namespace
}  // namespace hopline::test
