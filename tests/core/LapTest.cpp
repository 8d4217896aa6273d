/*
 * Drives one racer along a flat course in a scene with physics and checks that a lap counts when
 * the finish line is crossed in its own direction and not when it is crossed the other way.
 * StartRace loads the course, starts a three-lap race and records the lap count and position at
 * each lap event. The tests then run frames until a condition on the racer holds.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"

namespace hopline {
namespace {

using test::Course;
using test::FlatCourse;

class LapTest : public test::RaceFixture {
protected:
    Controller* StartRace(const std::string& course) {
        game->levels = {Course(course)};
        Begin(1);
        game->activePlayerCount = 1;
        game->gameMode = GameMode::fixedLap;
        game->lapCount = 3;
        Controller::LapFinishedEvent.Subscribe([this](Controller* racer) {
            laps.push_back(racer->GetLapCount());
            positionsAtLap.push_back(racer->transform()->position());
        });
        game->StartGame(0, false);
        return game->players[0];
    }

    std::vector<int> laps;
    std::vector<glm::vec3> positionsAtLap;
};

TEST_F(LapTest, CrossingTheLineForwardsCountsALapAndSendsTheRacerBackToTheStart) {
    Controller* racer = StartRace(FlatCourse("Loop"));
    ASSERT_TRUE(RunUntil([&] { return racer->GetLapCount() == 1; }, 9));
    EXPECT_EQ(laps, (std::vector<int>{1})) << "the event comes after the count went up";
    scene->RunFrame(Frame);
    EXPECT_LT(racer->transform()->position().x, 5) << "back at the start for the next lap";
    EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(1, 0, 0));
    EXPECT_TRUE(racer->IsPlayerAlive());

    ASSERT_TRUE(RunUntil([&] { return racer->GetLapCount() == 2; }, 5));
    EXPECT_EQ(laps, (std::vector<int>{1, 2}));
}

TEST_F(LapTest, CrossingTheLineBackwardsCountsNothing) {
    Controller* racer = StartRace(FlatCourse("Backwards", "", "[30, 1, 0]", "[-1, 0, 0]"));
    // The racer starts at x = 30 facing -x, so x < 15 puts it well past the line at x = 20.
    // Without that wait a count of zero would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return racer->transform()->position().x < 15; }, 9));
    EXPECT_EQ(racer->GetLapCount(), 0);
    EXPECT_TRUE(laps.empty());
}

}  // namespace
}  // namespace hopline
