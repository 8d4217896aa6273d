#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/StarterRace.h"

namespace hopline {
namespace {

constexpr int kStarterCourses = 3;
constexpr int kSeeds = 4;

// The racers' names from first to last.
std::vector<std::string> Order(const RaceResult& race) {
    std::vector<std::string> names(race.racers.size());
    for (const RacerResult& racer : race.racers)
        if (racer.rank >= 1 && racer.rank <= static_cast<int>(names.size())) names[racer.rank - 1] = racer.name;
    return names;
}

// The computer racers' draws (their hardness, their delays, their choices of way) decide races: on every
// starter course a few seeds give more than one finishing order, and weak racers spread out over the line.
TEST(RaceSpreadTest, SeedsChangeTheOrderOnEveryCourse) {
    for (int map = 0; map < kStarterCourses; ++map) {
        std::set<std::vector<std::string>> orders;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            RaceRequest request;
            request.mode = GameMode::fixedLap;
            request.map = map;
            request.aiLevel = 30;
            request.playerBot = true;
            request.seed = static_cast<std::uint64_t>(seed);
            orders.insert(Order(test::RunStarterRace(request)));
        }
        EXPECT_GE(orders.size(), 2u) << "map " << map << " gives one order for every seed";
    }
}

}  // namespace
}  // namespace hopline
