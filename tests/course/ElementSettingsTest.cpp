/*
 * Checks what the elements compute from their settings, by calling their getters directly without
 * starting a race. Each test places an element through the fixture and compares the results with
 * values worked out by hand. Some elements are changed between calls, and the next result must
 * follow the new setting. Settings that make no sense must give a neutral result, and for a slide
 * or flip platform also a line in the log.
 */
#include "course/FlipPlatform.h"
#include "course/Ramp.h"
#include "course/SlidePlatform.h"
#include "course/Trampoline.h"
#include "support/LogCapture.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

using ElementSettingsTest = RacerFixture;

// The sign of the tilt picks the side and its tangent gives the rise: tan(30°) = 0.57735. An angle
// of 330 counts as -30, and a level ramp points to -x.
TEST_F(ElementSettingsTest, ARampRunsAlongItsTilt) {
    struct Case {
        float zAngle;
        glm::vec3 direction;
    };
    for (const Case& c : {Case{0, {-1, 0, 0}}, Case{30, {1, 0.57735f, 0}}, Case{-30, {-1, 0.57735f, 0}},
                          Case{330, {-1, 0.57735f, 0}}, Case{45, {1, 1, 0}}}) {
        auto* ramp = AddElement<Ramp>("Ramp", {0, 10, 0}, {4, 1, 4}, false, {}, {0, 0, c.zAngle});
        const glm::vec3 d = ramp->GetRampDirection();
        EXPECT_FLOAT_EQ(d.x, c.direction.x) << c.zAngle;
        EXPECT_NEAR(d.y, c.direction.y, 1e-4f) << c.zAngle;
        EXPECT_EQ(d.z, 0) << c.zAngle;
    }
}

// The launch is the direction times the power without scaling to unit length, so (0.5, 1, 0) at 20
// gives (10, 20, 0). A launch straight up counts as +x.
TEST_F(ElementSettingsTest, ATrampolineLaunchesAlongItsDirectionAndPointsTheRunByItsSide) {
    struct Case {
        glm::vec3 jumpDirection;
        glm::vec3 moveDirection;
    };
    for (const Case& c : {Case{{0.5f, 1, 0}, {1, 0, 0}}, Case{{0, 1, 0}, {1, 0, 0}}, Case{{-0.2f, 1, 0}, {-1, 0, 0}}}) {
        auto* trampoline = AddElement<Trampoline>("Trampoline", {0, 10, 0}, {2, 1, 4}, true, [&](Trampoline& t) {
            t.jumpPower = 20;
            t.jumpDirection = c.jumpDirection;
        });
        EXPECT_EQ(trampoline->GetJumpDirection(), c.jumpDirection * 20.0f);
        EXPECT_EQ(trampoline->GetMoveDirection(), c.moveDirection) << c.jumpDirection.x;
    }
}

TEST_F(ElementSettingsTest, ASlidesFactorFallsWithHowLateTheRacerEnters) {
    auto* start = scene->CreateGameObject("SlideStart");
    start->transform()->SetPosition({0, 0, 0});
    auto* finish = scene->CreateGameObject("SlideFinish");
    finish->transform()->SetPosition({10, 0, 0});
    auto* slide = AddElement<SlidePlatform>("Slide", {5, 0, 0}, {10, 1, 4}, false, [&](SlidePlatform& s) {
        s.slideSpeedPower = 2;
        s.distancePower = 1.5f;
        s.distanceStartTransform = start;
        s.distanceFinishTransform = finish;
    });
    EXPECT_FLOAT_EQ(slide->GetSlidePower({3, 0, 0}), 2) << "without the distance rule the plain factor";
    slide->useDistancePower = true;
    struct Case {
        float x;
        float expected;
    };
    // The full factor is 2 * 1.5 = 3, scaled by the distance to the finish over the slide's length
    // of 10, at most 1. At x = 5 that is 3 * 0.5 = 1.5. Past the end, x = 14 is 4 away and gives 3
    // * 0.4 = 1.2, and x = 25 is capped at 3.
    for (const Case& c : {Case{0, 3}, Case{5, 1.5f}, Case{10, 0}, Case{-4, 3}, Case{14, 1.2f}, Case{25, 3}}) {
        EXPECT_NEAR(slide->GetSlidePower({c.x, 0, 0}), c.expected, 1e-4f) << c.x;
    }
    LogCapture log;
    // Start and finish now coincide, which leaves a length of zero to divide by.
    slide->distanceFinishTransform = start;
    EXPECT_FLOAT_EQ(slide->GetSlidePower({3, 0, 0}), 2) << "a slide that ends where it starts keeps its plain factor";
    EXPECT_EQ(log.Count({"Slide", "starts where it ends"}), 1);
}

TEST_F(ElementSettingsTest, TheSimulatedRacerEntersASlideOnItsSurface) {
    auto* slide = AddElement<SlidePlatform>("Slide", {5, 4.5f, 0}, {10, 1, 4}, false);
    // Without an entry the result is the zero vector, which could also be a real point, so callers
    // have to look at simulationEnabled.
    EXPECT_EQ(slide->GetEnterPosition(), glm::vec3(0));
    EXPECT_FALSE(slide->simulationEnabled) << "no entry without both ends";
    auto* start = scene->CreateGameObject("SlideStart");
    start->transform()->SetPosition({0, 5, 0});
    auto* finish = scene->CreateGameObject("SlideFinish");
    finish->transform()->SetPosition({10, 5, 0});
    slide->distanceStartTransform = start;
    slide->distanceFinishTransform = finish;
    struct Case {
        float enterRange;
        bool found;
        glm::vec3 point;
    };
    // enterRange is a fraction of the way from start to finish: 0.2 of 10 gives x = 2. The surface
    // is at 4.5 + 0.5 = 5. A value of 3 lies beyond the slide and must switch the flag off again
    // after two hits.
    for (const Case& c : {Case{0.5f, true, {5, 5, 0}}, Case{0.2f, true, {2, 5, 0}}, Case{3, false, {0, 0, 0}}}) {
        slide->enterRange = c.enterRange;
        const glm::vec3 p = slide->GetEnterPosition();
        EXPECT_EQ(slide->simulationEnabled, c.found) << c.enterRange;
        EXPECT_NEAR(p.x, c.point.x, 1e-3f) << c.enterRange;
        EXPECT_NEAR(p.y, c.point.y, 1e-3f) << c.enterRange;
    }
}

TEST_F(ElementSettingsTest, AFlipPlatformWithoutAFactorLeavesTheSpeedAlone) {
    // Capturing starts before the platform is added, so the message is caught whether it comes
    // from the setup or from the getter.
    LogCapture log;
    auto* flip =
        AddElement<FlipPlatform>("Flip", {0, 10, 0}, {2, 1, 4}, false, [](FlipPlatform& f) { f.speedMultiplier = 0; });
    EXPECT_FLOAT_EQ(flip->GetSpeedMultipler(), 1);
    EXPECT_EQ(log.Count({"Flip", "speed factor of 0"}), 1);
}

}  // namespace
}  // namespace hopline::test
