/*
 * Sends racers along a cable and checks the hook-on, the length of the ride and how it ends, by
 * itself or by a jump. The full rides run through the course: the race starts, frames are stepped
 * until the state turns to OnZipline, and position, speed and time are compared with values worked
 * out from the cable's points. Two tests call ZiplineControl directly to pin down the hang
 * distance and the ride time.
 */
#include <cmath>

#include "course/Zipline.h"
#include "movement/RacerParts.h"
#include "movement/ZiplineControl.h"
#include "platform/scene/GameObject.h"
#include "support/GadgetCourse.h"

namespace hopline::test {
namespace {

using ZiplineRideTest = RacerFixture;

// A cable from x = 4 to x = 23 at height 3.5, sloping down by 1; its volume reaches the ground.
constexpr const char* kZipline =
    R"({"type": "Zipline", "position": [13.5, 2, 0], "size": [19, 4, 4], "startPosition": [4, 3.5, 0],
        "finishPosition": [23, 2.5, 0], "speedMultiplier": 1.5})";

Zipline* FindZipline(RacerFixture& f) { return f.scene->FindObjectOfType<Zipline>(); }

TEST_F(ZiplineRideTest, ARacerHooksOnBelowTheCableRidesItForTheRideTimeAndLetsGoWithAKick) {
    BuildGadgets(*this, kZipline);
    Zipline* zipline = FindZipline(*this);
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnZipline; }, 120));
    const glm::vec3 hooked = Position();
    const glm::vec3 cable = zipline->GetClosestPoint(hooked);
    EXPECT_NEAR(glm::length(hooked - cable), 1.3f, 1e-3f) << "it hangs 1.3 below the cable";
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1.5f);
    EXPECT_TRUE(Anim()->GetBool("OnZipline"));
    // Time counts from the hook point, not from the start of the cable: with a moveSpeed of 10,
    // the full 19.03 of cable at 15 per second would take 1.27 s.
    const float rideTime = glm::length(zipline->GetFinishPosition() - cable) / (racer->moveSpeed * 1.5f);
    const float start = Now();
    RunFrames(10);
    EXPECT_NEAR(glm::length(Velocity()), racer->moveSpeed * 1.5f, 0.05f) << "no gravity on the ride";
    EXPECT_LT(Velocity().y, 0) << "it follows the slope";
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() != PlayerState::OnZipline; }, 300));
    EXPECT_NEAR(Now() - start, rideTime, 0.05f);
    EXPECT_NEAR(Position().x, 23, 0.6f) << "let go at the finish point";
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1) << "the ride's factor is undone";
    EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(1, 0, 0)) << "running along +x though the cable slopes";
    EXPECT_FALSE(Anim()->GetBool("OnZipline"));
    RunFrames(30);
    EXPECT_NE(racer->GetState(), PlayerState::OnZipline) << "the same cable does not take it again";
}

TEST_F(ZiplineRideTest, TheHookOnNeedsTheRacerBelowTheCableByAtLeastTheHangDistance) {
    struct Case {
        glm::vec3 offset;
        bool hooks;
    };
    // The limit itself counts as far enough, 0.01 less does not, and 1.5 above the cable is
    // refused because the distance has to be downwards.
    for (const Case& c : {Case{{0, -1.3f, 0}, true}, Case{{0, -1.29f, 0}, false}, Case{{0, 1.5f, 0}, false}}) {
        Rebuild();
        // A level cable puts the closest point to x = 10 at height 3.5, straight above the racer,
        // so the vertical offset is the whole distance: a height of 2.2 hooks on, 2.21 does not.
        BuildGadgets(*this, R"({"type": "Zipline", "position": [13.5, 2, 0], "size": [19, 4, 4],
            "startPosition": [4, 3.5, 0], "finishPosition": [23, 3.5, 0], "speedMultiplier": 1.5})");
        StartRace();
        Zipline* zipline = FindZipline(*this);
        const glm::vec3 cable = zipline->GetClosestPoint({10, 0, 0});
        racer->transform()->SetPosition(cable + c.offset);
        // The call is made without a frame after the move, so gravity cannot change the offset
        // under test.
        racer->GetComponent<ZiplineControl>()->StartZipline(zipline);
        EXPECT_EQ(racer->GetState() == PlayerState::OnZipline, c.hooks) << c.offset.y;
    }
}

TEST_F(ZiplineRideTest, TheRideTimeIsTheCableLeftOverTheRideSpeed) {
    racer->moveSpeed = 10;
    auto* control = racer->GetComponent<ZiplineControl>();
    // 19 of cable at 10 * 1.9 = 19 per second takes 1 s.
    EXPECT_FLOAT_EQ(control->CalculateZiplineExit({19, 0, 0}, {0, 0, 0}, 1.9f), 1);
    EXPECT_FLOAT_EQ(control->CalculateZiplineExit({-19, 0, 0}, {0, 0, 0}, 1.9f), 1) << "a cable behind is not signed";
}

TEST_F(ZiplineRideTest, AJumpLetsGoWithTheKickAndANormalJumpOnTop) {
    BuildGadgets(*this, kZipline);
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return racer->GetState() == PlayerState::OnZipline; }, 120));
    RunFrames(10);
    EXPECT_TRUE(racer->Jump());
    EXPECT_EQ(racer->GetState(), PlayerState::OnAir);
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1);
    RunFrames(1);
    // The ride's slope is kept, then 3.5 and the jump power are added.
    EXPECT_GT(Velocity().y, racer->jumpPower + 3.5f - 2);
}

TEST_F(ZiplineRideTest, TwoRacersRideOneCableEachOnItsOwnTimer) {
    Controller* second = MakeRacer("Second", {-3, RacerHeight() / 2 + 0.02f, 0}, false, 1);
    BuildGadgets(*this, kZipline);
    StartRace();
    StartRace(second);
    // Both have to be on the cable at the same moment here, or the releases below would not show
    // that one ride's end leaves the other alone.
    ASSERT_TRUE(RunUntil([&] { return second->GetState() == PlayerState::OnZipline; }, 200));
    EXPECT_EQ(racer->GetState(), PlayerState::OnZipline);
    ASSERT_TRUE(RunUntil([&] { return second->GetState() != PlayerState::OnZipline; }, 300));
    EXPECT_NE(racer->GetState(), PlayerState::OnZipline) << "the first one let go earlier";
    EXPECT_FLOAT_EQ(racer->speedMultiplier, 1);
    EXPECT_FLOAT_EQ(second->speedMultiplier, 1);
    EXPECT_NEAR(Position(second).x, 23, 0.6f);
}

}  // namespace
}  // namespace hopline::test
