#include <gtest/gtest.h>

#include <vector>

#include "ai/RankData.h"

namespace hopline {
namespace {

// Stand-in racers: only their addresses are compared.
Controller* Racer(int i) { return reinterpret_cast<Controller*>(static_cast<std::uintptr_t>(0x1000 + 16 * i)); }

std::vector<Controller*> Order(const std::vector<RankData>& ranks) {
    std::vector<Controller*> out;
    for (const RankData& r : ranks) out.push_back(r.playerMotor);
    return out;
}

TEST(RankOrderTest, LapsFirstThenWayLeft) {
    // Racer 0 is a lap ahead although further from the line; racer 2 is nearest on the lower lap.
    std::vector<RankData> ranks = {{5.0f, Racer(1), 1}, {80.0f, Racer(0), 2}, {3.0f, Racer(2), 1}};
    OrderRanks(ranks);
    EXPECT_EQ(Order(ranks), (std::vector<Controller*>{Racer(0), Racer(2), Racer(1)}));
}

TEST(RankOrderTest, EqualStandingsKeepTheirOrder) {
    std::vector<RankData> ranks = {{10.0f, Racer(3), 1}, {10.0f, Racer(1), 1}, {10.0f, Racer(2), 1}};
    OrderRanks(ranks);
    EXPECT_EQ(Order(ranks), (std::vector<Controller*>{Racer(3), Racer(1), Racer(2)}));
}

TEST(RankOrderTest, AnEliminatedRacerStaysWithItsLastValues) {
    // Racer 9 was last measured on lap 1, 40 units from the line, and is out: it is ordered by those values.
    std::vector<RankData> ranks = {{40.0f, Racer(9), 1}, {60.0f, Racer(1), 2}, {20.0f, Racer(2), 1}};
    OrderRanks(ranks);
    EXPECT_EQ(Order(ranks), (std::vector<Controller*>{Racer(1), Racer(2), Racer(9)}));
    EXPECT_EQ(ranks.back().distance, 40.0f);
    EXPECT_EQ(ranks.back().lapCount, 1);
}

}  // namespace
}  // namespace hopline
