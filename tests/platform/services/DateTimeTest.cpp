/*
 * Checks that dates survive being written and read back, that arithmetic carries over day and year
 * ends, and that the clock can be set for a test. Parsing accepts just the layout that ToString
 * writes, and a new Scene puts the real clock back.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/services/DateTime.h"
#include "platform/services/SystemClock.h"

namespace hopline::platform {
namespace {

TEST(DateTimeTest, TextReadsBackWhatWasWritten) {
    // 29 February 2024 exists only because that is a leap year, and the minimum value is what a
    // default DateTime holds.
    for (DateTime value : {*DateTime::FromParts(2026, 12, 23, 4, 56, 9), *DateTime::FromParts(2024, 2, 29, 23, 59, 59),
                           DateTime::MinValue()}) {
        std::optional<DateTime> back = DateTime::Parse(value.ToString());
        ASSERT_TRUE(back) << value.ToString();
        EXPECT_EQ(*back, value);
    }
    EXPECT_EQ(DateTime::FromParts(2026, 1, 2, 3, 4, 5)->ToString(), "2026-01-02 03:04:05");
    EXPECT_TRUE(DateTime::MinValue().IsMinValue());
    EXPECT_TRUE(DateTime().IsMinValue());
}

TEST(DateTimeTest, UnreadableTextsGiveNothing) {
    // Besides impossible dates and hour 24, near misses are refused: a T separator, a trailing
    // space, missing leading zeros and a sign in the year.
    for (const char* text :
         {"", "garbage", "2026-02-30 00:00:00", "2026-12-23 24:00:00", "2026-12-23T04:56:09", "2026-12-23 04:56:09 ",
          "12/23/2026 4:56:09 AM", "2026-1-2 03:04:05", "+026-12-23 04:56:09"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTimeTest, SpansAndDayArithmetic) {
    DateTime start = *DateTime::FromParts(2026, 12, 31, 22, 0, 0);
    EXPECT_EQ(start.AddDays(1).ToString(), "2027-01-01 22:00:00");
    EXPECT_EQ(start.AddHours(3).ToString(), "2027-01-01 01:00:00");
    // A difference counts in seconds, so two days are 172800, and it is negative when the left
    // side is earlier.
    EXPECT_EQ((start.AddDays(2) - start).count(), 2 * 86400);
    EXPECT_EQ((start - start.AddSeconds(90)).count(), -90);
    EXPECT_LT(start, start.AddSeconds(1));
}

TEST(SystemClockTest, TestsSetNowAndANewSceneGoesBackToTheRealClock) {
    DateTime fixed = *DateTime::FromParts(2030, 5, 6, 7, 8, 9);
    {
        Scene scene;
        SystemClock::SetOverride([fixed] { return fixed; });
        EXPECT_EQ(SystemClock::Now(), fixed);
    }
    Scene next;
    EXPECT_NE(SystemClock::Now(), fixed);
    EXPECT_FALSE(SystemClock::Now().IsMinValue());
}

}  // namespace
}  // namespace hopline::platform
