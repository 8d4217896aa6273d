/*
 * Tests how the drawing scale follows measured frame times. Frames are judged a window at a time:
 * a slow window lowers the scale one step, and a long enough run of good ones tries the next step
 * up. A step that fails its trial is not tried again.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/render/RenderScale.h"

namespace hopline::platform {
namespace {

constexpr float Budget = 1.0f / 60;

void RunWindows(RenderScale& scale, int windows, float seconds) {
    // Feeds whole windows only, so a decision is due exactly when the call returns.
    for (int i = 0; i < windows * RenderScale::WindowFrames; ++i) scale.Add(seconds, Budget);
}

TEST(RenderScale, FramesAtTheBudgetKeepTheFullSize) {
    RenderScale scale;
    RunWindows(scale, 30, Budget);
    EXPECT_EQ(scale.value(), 1.0f);
}

TEST(RenderScale, SlowFramesDropAStepAWindowDownToTheLowest) {
    RenderScale scale;
    RunWindows(scale, 1, 0.030f);
    EXPECT_EQ(scale.value(), RenderScale::Steps[1]);
    RunWindows(scale, 10, 0.030f);
    EXPECT_EQ(scale.value(), RenderScale::Steps.back());
}

TEST(RenderScale, ALoneStallIsNotAMiss) {
    RenderScale scale;
    // Ten such frames average about 65 ms against a budget of 16.7, so judging by the mean would
    // wrongly lower the scale.
    for (int i = 0; i < RenderScale::WindowFrames; ++i) scale.Add(i % 10 == 0 ? 0.5f : Budget, Budget);
    EXPECT_EQ(scale.value(), 1.0f);
}

TEST(RenderScale, AStepHigherIsTriedAfterAWhileAndGivenUpWhenItMissesAgain) {
    RenderScale scale;
    RunWindows(scale, 1, 0.030f);
    // One window short of a trial, to pin down the exact moment of the step up.
    RunWindows(scale, RenderScale::WindowsBeforeTrial - 1, Budget);
    EXPECT_EQ(scale.value(), RenderScale::Steps[1]);
    RunWindows(scale, 1, Budget);
    EXPECT_EQ(scale.value(), 1.0f);
    // The full size misses at once: back down, and it is not tried again.
    RunWindows(scale, 1, 0.030f);
    EXPECT_EQ(scale.value(), RenderScale::Steps[1]);
    RunWindows(scale, 5 * RenderScale::WindowsBeforeTrial, Budget);
    EXPECT_EQ(scale.value(), RenderScale::Steps[1]);
}

TEST(RenderScale, AStartBelowTheFullSizeTakesTheStepUnderItAndStillClimbs) {
    // The start is rounded down to a step, so 0.7 takes index 2; 2.0 is above the full size and
    // takes index 0.
    for (auto [start, step] : {std::pair{2.0f, 0}, {1.0f, 0}, {0.7f, 2}, {0.5f, 3}, {0.2f, 4}}) {
        RenderScale scale;
        scale.StartAt(start);
        EXPECT_EQ(scale.value(), RenderScale::Steps[step]) << "start " << start;
    }
    RenderScale scale;
    scale.StartAt(0.5f);
    RunWindows(scale, RenderScale::WindowsBeforeTrial, Budget);
    // From index 3, one full wait of good windows climbs a single step, to index 2.
    EXPECT_EQ(scale.value(), RenderScale::Steps[2]);
}

}  // namespace
}  // namespace hopline::platform
