#include <gtest/gtest.h>

#include "ai/AIDelays.h"
#include "platform/scene/Random.h"

namespace hopline {
namespace {

void ExpectPoints(DelayPoints p, float a, float b) {
    EXPECT_NEAR(p.a, a, 1e-6f);
    EXPECT_NEAR(p.b, b, 1e-6f);
}

// The constructor ranges: normal 0..0.4, climbing 0..0.5, double-jump pause 0.3..0.6.
TEST(AIDelaysTest, PointsAtTheEndsAndTheMiddleOfTheScale) {
    struct Row {
        float h;
        DelayPoints normal, climbing, pause, first, minimum;
    };
    const Row rows[] = {
        // h = 100: sooner is 0, the pause is the top of its range, the first and minimum delays are 0.
        {100, {0, 0}, {0, 0}, {0.6f, 0.6f}, {0, 0}, {0, 0}},
        {50, {0.2f, 0.08f}, {0.25f, 0.1f}, {0.45f, 0.54f}, {0.05f, 0.02f}, {0.05f, 0.05f}},
        {0, {0.4f, 0.28f}, {0.5f, 0.35f}, {0.3f, 0.39f}, {0.1f, 0.07f}, {0.1f, 0.1f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.h);
        ExpectPoints(AIDelays::NormalJump(0, 0.4f, r.h, 0), r.normal.a, r.normal.b);
        ExpectPoints(AIDelays::SwingJump(0, 0.4f, r.h), r.normal.a, r.normal.b);
        ExpectPoints(AIDelays::Climbing(0, 0.5f, r.h, 0), r.climbing.a, r.climbing.b);
        ExpectPoints(AIDelays::DoubleJumpPause(0.3f, 0.6f, r.h, 0), r.pause.a, r.pause.b);
        ExpectPoints(AIDelays::DoubleJumpFirst(r.h), r.first.a, r.first.b);
        ExpectPoints(AIDelays::Minimum(r.h), r.minimum.a, r.minimum.b);
    }
}

TEST(AIDelaysTest, MapsChangeTheirRanges) {
    // h = 0 shows the bottom point as the range's top: lo + (hi - lo) * 1.
    ExpectPoints(AIDelays::DoubleJumpPause(0.3f, 0.6f, 0, 18), 0.8f, 0.89f);
    ExpectPoints(AIDelays::DoubleJumpPause(0.3f, 0.6f, 0, 26), 0.8f, 0.89f);
    ExpectPoints(AIDelays::DoubleJumpPause(0.3f, 0.6f, 100, 29), 0.9f, 0.9f);
    ExpectPoints(AIDelays::Climbing(0, 0.5f, 0, 19), 0.4f, 0.28f);
    ExpectPoints(AIDelays::Climbing(0, 0.5f, 0, 21), 0.25f, 0.175f);
    ExpectPoints(AIDelays::Climbing(0, 0.5f, 0, 22), 0.25f, 0.175f);
    ExpectPoints(AIDelays::NormalJump(0, 0.4f, 0, 24), 0.16f, 0.112f);
    // The swing release keeps its range on map 24.
    ExpectPoints(AIDelays::SwingJump(0, 0.4f, 0), 0.4f, 0.28f);
}

TEST(AIDelaysTest, DrawStaysBetweenThePointsWhicheverIsLarger) {
    platform::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        const float d = AIDelays::Draw({0.3f, 0.1f});
        EXPECT_GE(d, 0.1f);
        EXPECT_LE(d, 0.3f);
    }
    EXPECT_EQ(AIDelays::Draw({0.25f, 0.25f}), 0.25f);
}

}  // namespace
}  // namespace hopline
