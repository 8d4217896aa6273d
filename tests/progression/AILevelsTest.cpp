/*
 * Checks the AI level kept in PlayerPrefs: its defaults, its bounds, its steps after races and the
 * changes made at game start. Tests set static remote fields, call the shared AILevels object and
 * read the level back. Remote step values reach the stored amounts through ApplyStartOfGame, so a
 * test that changes them calls it before RaceFinished.
 */
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "progression/AILevels.h"
#include "progression/RemoteConfigController.h"
#include "progression/Values.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;
using Remote = RemoteConfigController;

class AILevelsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::OpenInMemory(); }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    AILevels& ai() { return AILevels::Instance(); }
    // The scene resets the remote fields and the shared object when it goes.
    platform::Scene scene;
};

TEST_F(AILevelsTest, AbsentKeysReadAsTheirDefaults) {
    EXPECT_EQ(ai().CurrentAILevel(), 10);
    EXPECT_EQ(ai().IncreaseAmount(), 5);
    EXPECT_EQ(ai().DecreaseAmount(), 5);
    EXPECT_FALSE(ai().AIStartValueTaken());
    // A stored 2 still reads as not taken, so the flag is not a plain nonzero test.
    PlayerPrefs::SetInt("AIStartValueTaken", 2);
    EXPECT_FALSE(ai().AIStartValueTaken());
}

TEST_F(AILevelsTest, WritesClampTo10To100AndReadsToAIMaxValue) {
    struct Case {
        int written, maxValue, stored, read;
    };
    // The write clamps to 10..100 and the read applies AIMaxValue on top. So 95 is stored as 95 in
    // both cases, but reads as 90 under a ceiling of 90 and as 95 under a ceiling of 100.
    for (Case c : {Case{5, 90, 10, 10}, Case{150, 90, 100, 90}, Case{95, 90, 95, 90}, Case{95, 100, 95, 95},
                   Case{60, 40, 60, 40}}) {
        Remote::AIMaxValue = c.maxValue;
        ai().SetCurrentAILevel(c.written);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentAILevel", 0), c.stored) << c.written;
        EXPECT_EQ(ai().CurrentAILevel(), c.read) << c.written << " max " << c.maxValue;
    }
}

TEST_F(AILevelsTest, RaceResultsMoveTheLevelWithinItsBounds) {
    struct Case {
        int level, rank, expected;
    };
    ai().SetIncreaseAmount(5);
    ai().SetDecreaseAmount(5);
    // A win never climbs past the ceiling; second of four falls exactly like last; the floor holds.
    for (Case c :
         {Case{88, 1, 90}, Case{30, 1, 35}, Case{30, 2, 25}, Case{30, 4, 25}, Case{10, 3, 10}, Case{12, 2, 10}}) {
        // 88 plus 5 would be 93 and reads as 90; 12 minus 5 would be 7 and reads as 10.
        ai().SetCurrentAILevel(c.level);
        ai().RaceFinished(c.rank);
        EXPECT_EQ(ai().CurrentAILevel(), c.expected) << "level " << c.level << " rank " << c.rank;
    }
}

TEST_F(AILevelsTest, ANegativeRemoteIncreaseLowersTheLevelAfterAWin) {
    Remote::AIIncreaseValue = -7;
    ai().ApplyStartOfGame();
    // Set after the start, because a start can change the level itself; 30 plus the step of -7
    // then gives 23.
    ai().SetCurrentAILevel(30);
    ai().RaceFinished(1);
    EXPECT_EQ(ai().CurrentAILevel(), 23);
}

TEST_F(AILevelsTest, TheWorkedSequenceWithBuiltInValues) {
    Remote::ValueTaken = true;
    ai().ApplyStartOfGame();
    EXPECT_EQ(ai().CurrentAILevel(), 30);
    EXPECT_TRUE(ai().AIStartValueTaken());
    ai().RaceFinished(1);
    Values::SetGameCount(1);
    EXPECT_EQ(ai().CurrentAILevel(), 35);
    ai().RaceFinished(3);
    Values::SetGameCount(2);
    EXPECT_EQ(ai().CurrentAILevel(), 30);
    // A later start takes 10 off: 30 becomes 20 here, and 20 becomes 10 below even though the
    // remote start value is 70 by then.
    ai().ApplyStartOfGame();
    EXPECT_EQ(ai().CurrentAILevel(), 20);
    // The start value is a one-time seed.
    Remote::AIStartValue = 70;
    ai().ApplyStartOfGame();
    EXPECT_EQ(ai().CurrentAILevel(), 10);
}

TEST_F(AILevelsTest, WithoutRemoteValuesTheStartLevelWaitsForALaterStart) {
    Remote::AIIncreaseValue = 3;
    Remote::AIDecreaseValue = 4;
    // ValueTaken is still false, so the level is not seeded and the flag stays clear, which lets
    // the second start seed 30.
    ai().ApplyStartOfGame();
    EXPECT_EQ(ai().CurrentAILevel(), 10);
    EXPECT_FALSE(ai().AIStartValueTaken());
    // The steps follow the latest remote values on every start.
    EXPECT_EQ(ai().IncreaseAmount(), 3);
    EXPECT_EQ(ai().DecreaseAmount(), 4);
    Remote::ValueTaken = true;
    ai().ApplyStartOfGame();
    EXPECT_EQ(ai().CurrentAILevel(), 30);
}

TEST_F(AILevelsTest, HardnessDrawsCoverTheirWholeRanges) {
    // A fixed seed makes the draws repeatable. 2000 rounds are enough to meet both ends: 24 and 34
    // for level 30, 29 and 43 for a tournament input of 39.
    platform::Random::InitState(7);
    ai().SetCurrentAILevel(30);
    int low = 100, high = 0, tourLow = 100, tourHigh = 0;
    for (int i = 0; i < 2000; ++i) {
        low = std::min(low, ai().DrawHardness());
        high = std::max(high, ai().DrawHardness());
        tourLow = std::min(tourLow, AILevels::DrawTournamentHardness(39));
        tourHigh = std::max(tourHigh, AILevels::DrawTournamentHardness(39));
    }
    EXPECT_EQ(low, 24);
    EXPECT_EQ(high, 34);
    EXPECT_EQ(tourLow, 29);
    EXPECT_EQ(tourHigh, 43);
}

}  // namespace
}  // namespace hopline
