/*
 * Checks when a daily bonus falls due and what the five-entry reward list holds. CheckDailyBonus
 * both answers and can rewrite the stored date, so repeated calls at the same moment give
 * different answers, and a countdown for the old date has to be read before it.
 */
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StaticState.h"
#include "platform/services/SystemClock.h"
#include "progression/DailyLoginManager.h"

namespace hopline {
namespace {

using platform::DateTime;
using platform::PlayerPrefs;

class DailyLoginManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        // The lambda reads the fixture's now on every call, so a test moves time by assigning to
        // that member.
        platform::SystemClock::SetOverride([this] { return now; });
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    platform::Scene scene;
    DateTime now = *DateTime::FromParts(2026, 5, 10, 9, 30, 0);
};

TEST_F(DailyLoginManagerTest, ANewPlayerIsBackdatedSoTheNextCheckFindsABonus) {
    DailyLoginManager& daily = DailyLoginManager::Instance();
    EXPECT_TRUE(DailyLoginManager::LastDailyBonusDay().IsMinValue());
    // With no stored date the check answers false but stores now minus two days. The next check
    // therefore finds more than 24 hours gone, answers true and stores now, which makes the third
    // one false.
    EXPECT_FALSE(daily.CheckDailyBonus());
    EXPECT_EQ(PlayerPrefs::GetString("lastDailyBonusDay"), "2026-05-08 09:30:00");
    EXPECT_TRUE(daily.CheckDailyBonus());
    EXPECT_EQ(DailyLoginManager::LastDailyBonusDay(), now);
    EXPECT_FALSE(daily.CheckDailyBonus());
}

TEST_F(DailyLoginManagerTest, ABonusIsDueAfterExactly24Hours) {
    DailyLoginManager& daily = DailyLoginManager::Instance();
    const DateTime last = now;
    DailyLoginManager::SetLastDailyBonusDay(last);
    // 23 hours and 3599 seconds is one second short of a day.
    now = last.AddHours(23).AddSeconds(3599);
    EXPECT_FALSE(daily.CheckDailyBonus());
    EXPECT_DOUBLE_EQ(daily.GetRemainingSecond(), 1.0);
    now = last.AddHours(24);
    // Once a bonus is due the countdown reads 43200, twelve hours, rather than zero.
    EXPECT_DOUBLE_EQ(daily.GetRemainingSecond(), 43200.0);
    EXPECT_TRUE(daily.CheckDailyBonus());
    // A bonus offered and not collected is not offered again for 24 hours.
    EXPECT_DOUBLE_EQ(daily.GetRemainingSecond(), 86400.0);
}

TEST_F(DailyLoginManagerTest, AnUnreadableStoredDateCountsAsANewPlayer) {
    PlayerPrefs::SetString("lastDailyBonusDay", "10/05/2026 9:30");
    EXPECT_TRUE(DailyLoginManager::LastDailyBonusDay().IsMinValue());
    EXPECT_DOUBLE_EQ(DailyLoginManager::Instance().GetRemainingSecond(), 43200.0);
    EXPECT_FALSE(DailyLoginManager::Instance().CheckDailyBonus());
    EXPECT_EQ(DailyLoginManager::LastDailyBonusDay(), now.AddDays(-2));
}

TEST_F(DailyLoginManagerTest, TheFifthDayFollowsTheCycleTheRunStartedIn) {
    struct Case {
        int bonusDay, type, value;
    };
    for (Case c :
         {Case{0, 2, 1017}, Case{4, 2, 1017}, Case{5, 2, 1018}, Case{9, 2, 1018}, Case{10, 0, 750}, Case{23, 0, 750}}) {
        // The list belongs to the manager, so the old manager has to go before the new day is set
        // and Instance() builds the next one. The cases sit on the edges of five-day cycles: 4
        // still gives 1017, 5 and 9 give 1018, and 10 gives type 0 with 750.
        platform::StaticState::ResetAll();
        DailyLoginManager::SetCurrentBonusDay(c.bonusDay);
        const std::vector<DailyBonusType>& days = DailyLoginManager::Instance().dailyBonuses;
        ASSERT_EQ(days.size(), 5u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(days[i].type, 0);
        EXPECT_EQ(days[0].value, 150);
        EXPECT_EQ(days[3].value, 500);
        EXPECT_EQ(days[4].type, c.type) << c.bonusDay;
        EXPECT_EQ(days[4].value, c.value) << c.bonusDay;
    }
    // The list is built once per run.
    DailyLoginManager::SetCurrentBonusDay(0);
    EXPECT_EQ(DailyLoginManager::Instance().dailyBonuses[4].value, 750);
    EXPECT_EQ(PlayerPrefs::GetInt("currentBonusDay", -1), 0);
}

}  // namespace
}  // namespace hopline
