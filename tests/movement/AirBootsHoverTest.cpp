/*
 * Sends a racer over an air boots pad and checks the hover: lift, height, steering to the pad's
 * centre, the turn to the exit side and the jump off. Two tests let the racer run into the pad;
 * the steering test sets pad, state, position and velocity by hand to measure one call. The pad
 * comes from JSON, with the exit vector as the part that varies.
 */
#include <cmath>
#include <glm/geometric.hpp>

#include "course/AirBootsPlatform.h"
#include "movement/AirBootsControl.h"
#include "movement/CharacterBase.h"
#include "platform/scene/GameObject.h"
#include "support/GadgetCourse.h"

namespace hopline::test {
namespace {

using AirBootsHoverTest = RacerFixture;

// A pad of unit height on the ground at x = 6: the hover height is 0.5 + 0.5 + 1.2 = 2.2. Its lift beats the
// boots' gravity of 35.
std::string PadJson(const char* exit) {
    // The exit vector is inserted as JSON array text. The sign of its x sets the side to face, and
    // the jump uses the vector as its impulse.
    return std::string(
               R"({"type": "AirBootsPlatform", "position": [6, 0.5, 0], "size": [2, 1, 4], "exitDirection": )") +
           exit + R"(, "disabledXVelocity": true, "airForce": 40, "forceAcceleration": 30, "maxAirForce": 70})";
}

glm::vec3 Facing(Controller* racer) { return racer->activeCharacter->transform()->forward(); }

TEST_F(AirBootsHoverTest, ARacerIsLiftedOverThePadHoversAtItsHeightAndTurnsToTheExitSide) {
    BuildGadgets(*this, PadJson("[-5, 12, 0]"));
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnAirBoots; }, 120));
    auto* control = racer->GetComponent<AirBootsControl>();
    EXPECT_FLOAT_EQ(control->exitPosition, 2.2f);
    // Only the side counts here: [-5, 12, 0] loses its height and is scaled to unit length.
    EXPECT_EQ(control->exitDirection(), glm::vec3(-1, 0, 0));
    EXPECT_TRUE(Anim()->GetBool("OnAirBoots"));
    RunFrames(30);
    EXPECT_LT(Facing(racer).x, 0.9f) << "turning round";
    // Starting values lie outside the possible range, so the first sampled height replaces both.
    float low = 100, high = -100;
    for (int i = 0; i < 180; ++i) {
        RunFrames(1);
        low = std::min(low, Position().y);
        high = std::max(high, Position().y);
    }
    // The bounds leave 0.6 below and 1.0 above the hover height of 2.2.
    EXPECT_GT(low, 1.6f) << "bobbing round the hover height";
    EXPECT_LT(high, 3.2f);
    EXPECT_NEAR(Position().x, 6, 1) << "steered over the pad";
    EXPECT_NEAR(Facing(racer).x, -1, 1e-3f) << "facing the exit side after the turn";
    EXPECT_TRUE(racer->Jump());
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_FALSE(Anim()->GetBool("OnAirBoots"));
    EXPECT_TRUE(Anim()->GetBool("isJumped"));
    EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(-1, 0, 0));
    // The impulse reaches the velocity only after the jump call, so the test waits for the sign to
    // change before reading the value.
    ASSERT_TRUE(RunUntil([&] { return Velocity().x < 0; }, 3));
    EXPECT_FLOAT_EQ(Velocity().x, -5) << "the pad's exit vector as the impulse";
    RunFrames(10);
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir) << "the same pad does not lift it again";
}

TEST_F(AirBootsHoverTest, TheSteeringStopsNearTheCentreAndPointsBackFromFarther) {
    struct Case {
        float offset;
        float expectedX;
    };
    // Each row starts with a velocity of 4 towards +x. At 0.4 from the centre it is stopped, at -2
    // it already points to the centre and stays 4, and at 2 it is reversed to -4.
    for (const Case& c : {Case{0.4f, 0}, Case{-2, 4}, Case{2, -4}}) {
        Rebuild();
        BuildGadgets(*this, PadJson("[5, 12, 0]"));
        StartRace();
        auto* control = racer->GetComponent<AirBootsControl>();
        auto* pad = scene->FindObjectOfType<AirBootsPlatform>();
        // The racer has not run into the pad, so the pad is assigned by hand before the state is
        // entered.
        control->airBoots = pad;
        racer->UpdateState(PlayerState::OnAirBoots);
        racer->transform()->SetPosition({6 + c.offset, 3, 0});
        racer->GetRigidbody()->SetVelocity({4, 0, 0});
        RunFrames(1);
        control->SetXVelocity();
        EXPECT_FLOAT_EQ(Velocity().x, c.expectedX) << c.offset;
    }
}

TEST_F(AirBootsHoverTest, ARacerArrivingFacingTheExitSideDoesNotTurn) {
    BuildGadgets(*this, PadJson("[5, 12, 0]"));
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnAirBoots; }, 120));
    // The exit side is the running direction, so the facing is sampled in each frame to catch even
    // a short turn.
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        EXPECT_NEAR(Facing(racer).x, 1, 1e-3f);
    }
}

}  // namespace
}  // namespace hopline::test
