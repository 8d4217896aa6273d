/*
 * Checks a curve through given points whose positions are asked for by share of length, from 0 to
 * 1. Most checks either compare against lengths known from geometry or step along the curve as
 * coin placement does, feeding each result of Travel into the next call. The last test puts the
 * curve on a scaled and moved object and expects world distances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineComputer.h"

using namespace hopline::platform;

namespace {

// The coin layout walk: a point at t, then t moves on by the spacing, until the end.
std::vector<glm::vec3> Walk(const Spline& spline, float spacing) {
    std::vector<glm::vec3> placed;
    // The loop ends only when Travel reaches 1, so the end itself gets no point. The cap of 10000
    // turns a Travel that stops advancing into a wrong count instead of an endless loop.
    for (float t = 0; t < 1 && placed.size() < 10000; t = spline.Travel(t, spacing))
        placed.push_back(spline.Evaluate(t));
    return placed;
}

Spline Arch() { return Spline({{0, 0, 0}, {3, 2, 0}, {6, 3, 0}, {9, 2, 0}, {12, 0, 0}}); }

}  // namespace

TEST(SplineTest, StraightLineIsMeasuredExactly) {
    const Spline line({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(line.Length(), 10, 1e-3f);
    EXPECT_NEAR(line.Evaluate(0.25f).x, 2.5f, 1e-3f);
    // The middle point at x = 4 lies at share 0.4, not 0.5, because the segments are 4 and 6 long.
    EXPECT_NEAR(line.Evaluate(0.7f).x, 7, 1e-3f) << "fractions are shares of length, not of control points";
    // Share 0.1 is 1 unit along; 3 more units make x = 4.
    EXPECT_NEAR(line.Evaluate(line.Travel(0.1f, 3)).x, 4, 1e-3f);
    EXPECT_FLOAT_EQ(line.Travel(0.9f, 5), 1) << "an open curve stops at its end";
    // 1 unit along less 5 would be before the start, so the result is held at 0.
    EXPECT_FLOAT_EQ(line.Travel(0.1f, -5), 0);
    EXPECT_NEAR(glm::distance(line.Tangent(0.5f), glm::vec3(1, 0, 0)), 0, 1e-4f);
}

TEST(SplineTest, TravellingACurveStepsEqualDistancesThroughItsPoints) {
    const Spline arch = Arch();
    for (const glm::vec3 p : arch.points()) {
        float nearest = 1e9f;
        for (int i = 0; i <= 2000; ++i) nearest = std::min(nearest, glm::distance(arch.Evaluate(i / 2000.0f), p));
        EXPECT_LT(nearest, 0.01f) << "the curve passes through its points";
    }
    const auto coins = Walk(arch, 0.5f);
    ASSERT_GT(coins.size(), 10u);
    for (std::size_t i = 1; i < coins.size(); ++i)
        EXPECT_NEAR(glm::distance(coins[i], coins[i - 1]), 0.5f, 0.01f) << "coin " << i;
    EXPECT_EQ(coins.front(), arch.Evaluate(0));
    EXPECT_LE(glm::distance(coins.back(), arch.Evaluate(1)), 0.5f + 0.01f);
    // Points stand at 0, 0.5, 1 and so on below the length, which makes ceil(length / 0.5) of
    // them; one either way allows for rounding at the end.
    EXPECT_NEAR(static_cast<float>(coins.size()), std::ceil(arch.Length() / 0.5f), 1);
}

TEST(SplineTest, ClosedCurveAroundACircleWrapsAndHasItsLength) {
    std::vector<glm::vec3> ring;
    // Twelve points 30 degrees apart; the first is not repeated, since the closed flag joins the
    // last back to it.
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / 12;
        ring.push_back({5 * std::cos(a), 5 * std::sin(a), 0});
    }
    const Spline circle(ring, true);
    EXPECT_NEAR(circle.Length(), 2 * std::numbers::pi_v<float> * 5, 0.05f);
    // 0.9 plus 0.2 of the length is 1.1, which wraps to 0.1.
    EXPECT_NEAR(circle.Travel(0.9f, circle.Length() * 0.2f), 0.1f, 1e-4f);
    EXPECT_NEAR(glm::distance(circle.Evaluate(1.25f), circle.Evaluate(0.25f)), 0, 1e-4f);
    const auto spaced = circle.EvenlySpaced(4);
    ASSERT_EQ(spaced.size(), 4u);
    // Quarter points on a radius of 5 are about 7 apart, while a repeated end point would give 0.
    EXPECT_GT(glm::distance(spaced[0], spaced[3]), 1) << "the last point does not repeat the first";
}

TEST(SplineTest, ShortAndDegenerateCurvesStillEndTheWalk) {
    EXPECT_EQ(Walk(Spline({{0, 0, 0}, {0.3f, 0, 0}}), 1).size(), 1u) << "shorter than the spacing: one coin";
    // With no length to divide by, Travel must still reach 1, or the walk would run to its cap.
    EXPECT_EQ(Walk(Spline({{2, 2, 0}, {2, 2, 0}}), 1).size(), 1u) << "no length at all";
    EXPECT_EQ(Walk(Spline({{2, 2, 0}}), 1).size(), 1u);
    EXPECT_EQ(Spline({{2, 2, 0}}).Evaluate(0.5f), glm::vec3(2, 2, 0));
    EXPECT_EQ(Spline().Evaluate(0.5f), glm::vec3(0));
}

TEST(SplineComputerTest, CurveOfAPlacedObjectAnswersInWorldUnits) {
    Scene scene;
    GameObject* course = scene.CreateGameObject("course");
    course->transform()->SetPosition({100, 0, 0});
    course->transform()->SetLocalScale(glm::vec3(2));
    // The parent's scale of 2 doubles the local offset of 5, so the curve starts at (100, 10, 0).
    GameObject* path = scene.CreateGameObject("coin path", course->transform());
    path->transform()->SetLocalPosition({0, 5, 0});
    auto* computer = path->AddComponent<SplineComputer>();
    computer->SetPoints({{0, 0, 0}, {5, 0, 0}});
    EXPECT_NEAR(computer->CalculateLength(), 10, 1e-3f);
    EXPECT_NEAR(glm::distance(computer->EvaluatePosition(0), glm::vec3(100, 10, 0)), 0, 1e-3f);
    // 4 world units are 2 local ones, share 0.4 of the curve, which lands at x = 104.
    EXPECT_NEAR(glm::distance(computer->EvaluatePosition(computer->Travel(0, 4)), glm::vec3(104, 10, 0)), 0, 1e-3f);
}
