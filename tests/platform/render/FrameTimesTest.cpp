/*
 * Checks the frame time statistics: percentiles over all the frames added, a mean over the latest
 * ones, and a text report built from them. Times go in as seconds, and the report shows
 * milliseconds.
 */
#include <gtest/gtest.h>

#include "platform/render/FrameTimes.h"

namespace hopline::platform {
namespace {

TEST(FrameTimes, PercentilesAreTheNearestRankOfTheFramesSoFar) {
    FrameTimes times;
    EXPECT_EQ(times.Percentile(50), 0);
    // 1 ms to 100 ms, added out of order.
    for (int i = 100; i >= 1; --i) times.Add(static_cast<float>((i * 37) % 100 + 1) / 1000.0f);
    // 37 and 100 share no factor, so the loop adds each time from 1 to 100 ms once, and the
    // nearest rank for p percent is p ms.
    EXPECT_FLOAT_EQ(times.Percentile(50), 0.050f);
    EXPECT_FLOAT_EQ(times.Percentile(95), 0.095f);
    EXPECT_FLOAT_EQ(times.Percentile(99), 0.099f);
    EXPECT_FLOAT_EQ(times.Percentile(100), 0.100f);
    EXPECT_FLOAT_EQ(times.Percentile(0), 0.001f);
}

TEST(FrameTimes, TheMeanCoversOnlyTheLastFrames) {
    FrameTimes times;
    EXPECT_EQ(times.MeanOfLast(4), 0);
    for (float seconds : {0.5f, 0.010f, 0.020f}) times.Add(seconds);
    // The last two give (0.010 + 0.020) / 2 = 0.015; the 0.5 is too old to count.
    EXPECT_FLOAT_EQ(times.MeanOfLast(2), 0.015f);
    // Asking for ten with three held divides by three.
    EXPECT_FLOAT_EQ(times.MeanOfLast(10), 0.530f / 3);
}

TEST(FrameTimes, TheReportGivesThePercentilesAndThePeakMemory) {
    FrameTimes times;
    for (int i = 0; i < 10; ++i) times.Add(0.0167f);
    const std::string report = times.Report();
    EXPECT_NE(report.find("frames 10, median 16.7 ms, 95th 16.7 ms, 99th 16.7 ms, peak memory "), std::string::npos)
        << report;
    EXPECT_NE(report.find(" MB"), std::string::npos) << report;
}

}  // namespace
}  // namespace hopline::platform
