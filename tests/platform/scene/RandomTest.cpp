/*
 * Exercises a random source with two separate streams: one for the simulation, behind the static
 * calls, and one for looks, behind Looks(). InitState seeds both from one number, so each test
 * seeds first and then compares draws, ranges or saved states. The streams are static and outlive
 * a test, so a test that needs known draws has to seed for itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/scene/Random.h"

using namespace hopline::platform;

TEST(RandomTest, IntegerRangesIncludeBothEnds) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // 2000 draws over four possible values make it practically impossible to miss one, so the
        // set comparison below does not depend on luck.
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

TEST(RandomTest, LooksDrawsLeaveTheSimulationStreamAlone) {
    auto simulationDraws = [](int looksDraws) {
        Random::InitState(9);
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < 20; ++i) {
            // With 3 looks draws before each simulation draw, a shared state would give a
            // different list from the run with none.
            for (int j = 0; j < looksDraws; ++j) Random::Looks().value();
            draws.push_back(Random::NextUInt());
        }
        return draws;
    };
    EXPECT_EQ(simulationDraws(0), simulationDraws(3));
}

TEST(RandomTest, TheLooksStreamIsSeededTooAndRunsApart) {
    Random::InitState(42);
    std::vector<std::uint32_t> looks;
    std::vector<std::uint32_t> simulation;
    for (int i = 0; i < 10; ++i) looks.push_back(Random::Looks().NextUInt());
    for (int i = 0; i < 10; ++i) simulation.push_back(Random::NextUInt());
    EXPECT_NE(looks, simulation);
    Random::InitState(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Looks().NextUInt(), looks[i]);
    EXPECT_EQ(Random::Seed(), 42u);
    // The looks range keeps both ends too.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Looks().Range(0, 1));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(RandomTest, AStreamSetBackToAStateItHadDrawsTheSameAgainAndRefusesTheDeadState) {
    Random::InitState(5);
    // Moves the stream well past its seeded start, so the saved state is one from the middle of a
    // run.
    for (int i = 0; i < 37; ++i) Random::NextUInt();
    const Random::Stream::State midway = Random::Simulation().state();
    std::vector<std::uint32_t> after;
    for (int i = 0; i < 10; ++i) after.push_back(Random::NextUInt());
    // Another seed moves the stream elsewhere, so matching draws can only come from SetState.
    Random::InitState(99);
    ASSERT_TRUE(Random::Simulation().SetState(midway));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::NextUInt(), after[i]);
    EXPECT_FALSE(Random::Simulation().SetState({}));
    EXPECT_NE(Random::Simulation().state(), Random::Stream::State{});
}
