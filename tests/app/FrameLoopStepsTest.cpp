/*
 * Checks how FrameLoopSteps turns the lengths of drawn frames into whole game frames of a sixtieth
 * of a second. Time short of a whole frame carries over to the next call, while a long stall is
 * capped and its excess dropped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/FrameLoopSteps.h"

namespace hopline {
namespace {

// Drawn frames of varying length give the game the frames their total time holds, whatever the rate.
TEST(FrameLoopStepsTest, DrawnFramesOfAnyLengthAddUpToTheGameFramesTheirTimeHolds) {
    const struct {
        std::vector<float> drawn;
        int seconds;
    } cases[] = {
        {{1.0f / 60}, 10},
        {{1.0f / 144}, 10},
        {{1.0f / 30}, 10},
        {{0.009f, 0.031f, 0.0167f, 0.004f, 0.0273f}, 10},
    };
    for (const auto& c : cases) {
        FrameLoopSteps steps;
        double elapsed = 0;
        int frames = 0;
        for (std::size_t i = 0; elapsed < c.seconds; ++i) {
            const float drawn = c.drawn[i % c.drawn.size()];
            elapsed += drawn;
            frames += steps.Add(drawn);
        }
        // The tolerance of one covers the part of a frame still owed at the end. Ten seconds drawn
        // at 144 a second are about 1440 calls and should give about 600 game frames.
        EXPECT_NEAR(frames, elapsed * 60, 1) << c.drawn.size() << " lengths, the first " << c.drawn.front();
    }
}

TEST(FrameLoopStepsTest, AStallCatchesUpAFewFramesAndLetsTheRestGo) {
    FrameLoopSteps steps;
    EXPECT_EQ(steps.Add(2.0f), FrameLoopSteps::MostPerDrawnFrame);
    EXPECT_EQ(steps.Add(1.0f / 60), 1) << "nothing of the stall is owed afterwards";
    EXPECT_EQ(steps.Add(-1.0f), 0);
}

}  // namespace
}  // namespace hopline
