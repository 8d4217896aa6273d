/*
 * Two helpers of the soak run are checked without running a race: ReportProblems, which lists what
 * cannot be true in a race's JSON report, and PlanSoak, which splits a number of races into
 * batches. Report joins racer texts into a whole report, and the tests then swap in a racer that
 * cannot be, leave one out or alter the joined text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ReportCheck.h"
#include "SoakPlan.h"

namespace hopline::soak {
namespace {

// A sound fixed-lap race of three: two finishers and one that ran out of time.
std::string Report(const std::string& racers, const std::string& tail = R"("timedOut":false)") {
    // The mode must stay the first field: one case below overwrites the 8 characters of fixedLap
    // at position 9, right after {"mode":" in the text.
    return R"({"mode":"fixedLap","map":0,"course":"01_meadow_dash","seed":1,"lapCount":3,"racers":[)" + racers + "]," +
           tail + "}";
}

// The three racers agree with each other: ranks 1 to 3, the earlier time on the better rank, and
// no time for the one that did not finish.
const std::string kA = R"({"name":"A","rank":1,"finished":true,"finishTime":81.5})";
const std::string kB = R"({"name":"B","rank":2,"finished":true,"finishTime":83.25})";
const std::string kC = R"({"name":"C","rank":3,"finished":false,"finishTime":null})";

TEST(SoakReportCheckTest, ASoundReportHasNoProblemAndEachImpossibilityIsNamed) {
    const RaceAsked asked{"fixedLap", 3};
    EXPECT_TRUE(ReportProblems(Report(kA + "," + kB + "," + kC), asked).empty());
    // Each report breaks one rule. Ranks 1, 1, 3 hold a duplicate and 1, 4, 3 a gap, and both give
    // the same message.
    const struct {
        std::string report;
        std::string says;
    } cases[] = {
        {Report(R"({"name":"A","rank":1,"finished":true,"finishTime":0},)" + kB + "," + kC), "finish time 0"},
        {Report(R"({"name":"A","rank":1,"finished":true,"finishTime":null},)" + kB + "," + kC), "finish time null"},
        {Report(kA + "," + R"({"name":"B","rank":1,"finished":true,"finishTime":83})" + "," + kC), "ranks are not"},
        {Report(kA + "," + R"({"name":"B","rank":4,"finished":true,"finishTime":83})" + "," + kC), "ranks are not"},
        {Report(R"({"name":"A","rank":2,"finished":true,"finishTime":81},{"name":"B","rank":1,"finished":false,)"
                R"("finishTime":null},)" +
                kC),
         "winner B did not finish"},
        {Report(kA + "," + kB), "2 racers instead of 3"},
        {Report(kA + "," + kB + "," + kC).replace(9, 8, "battleRoyale"), "mode battleRoyale"},
        {"{\"mode\":", "not a race report"},
    };
    for (const auto& c : cases) {
        const auto problems = ReportProblems(c.report, asked);
        ASSERT_FALSE(problems.empty()) << c.report;
        // The first problem is the one compared, so the expected one has to be named before any
        // that follow from it.
        EXPECT_NE(problems.front().find(c.says), std::string::npos) << problems.front();
    }
}

// Nobody over the line is sound only when the race ran out of time (a player left standing alone).
TEST(SoakReportCheckTest, AWinnerWithoutAFinishIsSoundOnlyInARaceThatRanOutOfTime) {
    const std::string alone = R"({"name":"P","rank":1,"finished":false,"finishTime":null})";
    // The same lone racer is judged twice, and the timedOut field alone decides.
    EXPECT_TRUE(ReportProblems(Report(alone, R"("timedOut":true)"), {"fixedLap", 1}).empty());
    EXPECT_FALSE(ReportProblems(Report(alone), {"fixedLap", 1}).empty());
}

TEST(SoakReportCheckTest, APlanMeetsEveryCourseModeAndBotWithRacersOneToSixteen) {
    // 48 races in batches of 2 give 24 batches, one for each of 6 courses, 2 modes and bot on or
    // off. Seeds run on from 100, so the second batch starts at 102.
    const auto batches = PlanSoak(6, 48, 2, 100);
    ASSERT_EQ(batches.size(), 24u);
    std::set<std::string> kinds;
    std::set<int> racers;
    for (const Batch& b : batches) {
        kinds.insert(std::to_string(b.map) + b.asked.mode + (b.playerBot ? "bot" : ""));
        racers.insert(b.asked.racers);
        EXPECT_GE(b.aiLevel, 10);
        EXPECT_LE(b.aiLevel, 100);
    }
    EXPECT_EQ(kinds.size(), 24u);
    EXPECT_EQ(batches[1].firstSeed, 102u);
    // 4800 races in batches of 25 give 192 batches, 8 for each of the 24 combinations.
    EXPECT_EQ(PlanSoak(6, 4800, 25, 1).size(), 192u);
    std::set<int> all;
    for (const Batch& b : PlanSoak(6, 4800, 25, 1)) all.insert(b.asked.racers);
    // Sixteen different counts with 1 the smallest and 16 the largest leave no count between them
    // out.
    EXPECT_EQ(all.size(), 16u);
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 16);
}

}  // namespace
}  // namespace hopline::soak
