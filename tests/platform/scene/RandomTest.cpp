#include <gtest/gtest.h>

#include <set>

#include "platform/scene/Random.h"

using namespace hopline::platform;

TEST(RandomTest, IntegerRangesIncludeBothEnds) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(-1.0f, 1.0f));
    Random::InitState(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(-1.0f, 1.0f), first[i]);
}
