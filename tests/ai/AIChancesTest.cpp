/*
 * Checks the chance rules of the computer racers. Most rules take the draw as an argument, so the
 * tests can try its values one by one at both ends of the hardness scale; the last test lets the
 * code make its own draws.
 */
#include <gtest/gtest.h>

#include "ai/AIChances.h"
#include "platform/scene/Random.h"

namespace hopline {
namespace {

TEST(AIChancesTest, HardnessHundred) {
    for (int r = 0; r <= 100; ++r) {
        EXPECT_FALSE(AIChances::OptionalWayTaken(100, r));
        EXPECT_TRUE(AIChances::BestWayTaken(100, r));
        EXPECT_TRUE(AIChances::DoubleJumpUsed(100, r, true, 0));
    }
    // Stops at 99, one short of the loop above.
    for (int r = 0; r <= 99; ++r) EXPECT_FALSE(AIChances::FallsIntoTrap(100, r, 0));
}

TEST(AIChancesTest, HardnessZero) {
    EXPECT_FALSE(AIChances::OptionalWayTaken(0, 0));
    EXPECT_FALSE(AIChances::FallsIntoTrap(0, 0, 0));
    for (int r = 1; r <= 100; ++r) EXPECT_TRUE(AIChances::OptionalWayTaken(0, r));
    for (int r = 1; r <= 99; ++r) EXPECT_TRUE(AIChances::FallsIntoTrap(0, r, 0));
    // Hardness 0 still leaves some chance of the best way: a draw of 15 takes it, 16 does not.
    EXPECT_TRUE(AIChances::BestWayTaken(0, 15));
    EXPECT_FALSE(AIChances::BestWayTaken(0, 16));
    EXPECT_TRUE(AIChances::DoubleJumpUsed(0, 0, true, 0));
    EXPECT_FALSE(AIChances::DoubleJumpUsed(0, 1, true, 0));
}

TEST(AIChancesTest, LaterLapsAndLaterMaps) {
    // From the second lap on no trap catches, whatever the draw.
    for (int r = 0; r <= 99; ++r) EXPECT_FALSE(AIChances::FallsIntoTrap(0, r, 1));
    // Past map index 14 a required double jump is always made; an optional one still asks the draw.
    EXPECT_TRUE(AIChances::DoubleJumpUsed(0, 100, false, 15));
    // Same draw and hardness as the line above, so only the step from 15 to 14 changes the answer.
    EXPECT_FALSE(AIChances::DoubleJumpUsed(0, 100, false, 14));
    EXPECT_FALSE(AIChances::DoubleJumpUsed(0, 100, true, 15));
}

TEST(AIChancesTest, DrawsFollowTheRules) {
    // The inputs below allow one answer whatever is drawn; the seed just makes runs repeatable.
    platform::Random::InitState(11);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(AIChances::DrawTrap(0, 2));
        EXPECT_FALSE(AIChances::DrawTrap(100, 0));
        EXPECT_TRUE(AIChances::DrawBestWay(100));
        EXPECT_FALSE(AIChances::DrawOptionalWay(100));
        EXPECT_TRUE(AIChances::DrawDoubleJump(0, false, 20));
    }
}

}  // namespace
}  // namespace hopline
