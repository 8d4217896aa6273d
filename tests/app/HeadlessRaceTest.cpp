/*
 * Runs whole races without a window and checks what comes out of them: who finishes, the ranks,
 * that a race repeats itself, and the report line. Most tests build a RaceRequest with Custom,
 * pass it to Run and read the returned RaceResult. The test of a run of several races goes through
 * RunHeadlessRaces instead and compares the lines it prints. The fixture puts the player's values
 * in memory before a test starts. The tap script's parser is tested at the end without any race.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRace.h"
#include "app/Options.h"
#include "app/RaceReport.h"
#include "app/RaceRunner.h"
#include "app/StarterRace.h"
#include "app/TapScript.h"
#include "platform/prefs/PlayerPrefs.h"

namespace hopline {
namespace {

constexpr int kStarterCourses = 3;

// Whole races on the game's own race scene and starter courses, run without a window.
class HeadlessRaceTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::OpenInMemory(); }

    static RaceResult Run(const RaceRequest& request) { return test::RunStarterRace(request); }

    // The racer count includes the player, so 1 means a race with no rivals. The bot drives the
    // player, which lets a race reach its end without input. The AI level is left at the request's
    // default; a test that depends on it sets it afterwards.
    static RaceRequest Custom(GameMode mode, int map, int racers, std::uint64_t seed) {
        RaceRequest request;
        request.mode = mode;
        request.map = map;
        request.racers = racers;
        request.seed = seed;
        request.playerBot = true;
        return request;
    }
};

TEST_F(HeadlessRaceTest, ThePlayerBotFinishesEveryStarterCourse) {
    for (int map = 0; map < kStarterCourses; ++map) {
        const RaceResult race = Run(Custom(GameMode::fixedLap, map, 1, 1));
        SCOPED_TRACE(RaceReport::Text(race, 1));
        // This has to be an ASSERT: the lines below index racers[0], which an empty list does not
        // have.
        ASSERT_EQ(race.racers.size(), 1u);
        EXPECT_TRUE(race.racers[0].finished);
        EXPECT_EQ(race.racers[0].laps, 3);
        EXPECT_EQ(race.racers[0].rank, 1);
    }
}

TEST_F(HeadlessRaceTest, BattleRoyaleOfFourAlwaysRanksEveryoneOnceWithTheSurvivorOnTheLastLap) {
    for (int map = 0; map < kStarterCourses; ++map) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const RaceResult race = Run(Custom(GameMode::battleRoyale, map, 4, seed));
            SCOPED_TRACE(RaceReport::Text(race, 1));
            ASSERT_EQ(race.racers.size(), 4u);
            EXPECT_FALSE(race.timedOut);
            // The ranks are sorted first, so the check does not depend on the order in which the
            // result lists the racers. A shared rank would show up as, say, 1, 2, 2, 4 and fail.
            std::vector<int> ranks;
            for (const RacerResult& r : race.racers) ranks.push_back(r.rank);
            std::sort(ranks.begin(), ranks.end());
            EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));
            for (const RacerResult& r : race.racers) {
                if (r.rank == 1) {
                    EXPECT_TRUE(r.finished);
                    EXPECT_EQ(r.laps, 3);
                } else {
                    EXPECT_FALSE(r.finished);
                    // Four racers run three laps and one drops out on each. Rank 4 leaves on lap 5
                    // - 4 = 1, rank 3 on lap 2 and rank 2 on lap 3, which leaves rank 1 to finish.
                    EXPECT_EQ(r.eliminatedOnLap, 5 - r.rank) << "the last of lap k is out with rank 5 - k";
                }
            }
        }
    }
}

TEST_F(HeadlessRaceTest, FixedLapsWithFourComputerRacersOfLevelSixtyAllFinish) {
    for (int map = 0; map < kStarterCourses; ++map) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            // Five racers are the player's bot and four computer racers.
            RaceRequest request = Custom(GameMode::fixedLap, map, 5, seed);
            request.aiLevel = 60;
            const RaceResult race = Run(request);
            SCOPED_TRACE(RaceReport::Text(race, 1));
            EXPECT_FALSE(race.timedOut);
            for (const RacerResult& r : race.racers) {
                EXPECT_TRUE(r.finished) << r.name;
                EXPECT_EQ(r.laps, 3) << r.name;
            }
        }
    }
}

TEST_F(HeadlessRaceTest, TheSameSeedAndTapsGiveTheSameRace) {
    RaceRequest request = Custom(GameMode::fixedLap, 0, 4, 11);
    // The note and the empty line are skipped, which leaves taps on frames 30, 95, 160, 161 and
    // 400. The result is dereferenced at once, so this text must stay valid for the parser.
    request.taps = *TapScript::Parse("# a few early jumps\n30\n95\n\n160\n161\n400\n", "taps");
    const RaceResult first = Run(request);
    const RaceResult second = Run(request);
    // Two races that traced nothing could have equal hashes too, so the comparison means something
    // only once steps were recorded.
    ASSERT_GT(first.traceSteps, 0);
    EXPECT_EQ(first.traceHash, second.traceHash);
    EXPECT_EQ(first.frames, second.frames);
}

// A battle royale of two has one lap, whatever lap count the fixed-lap mode would have.
TEST_F(HeadlessRaceTest, AReportLineCarriesEveryKeyAndTheLapsTheRaceHas) {
    const RaceResult race = Run(Custom(GameMode::battleRoyale, 0, 2, 3));
    const std::string json = RaceReport::Json(race);
    // The comma after the lap count is part of the search text: without it, a count of 10 or 12
    // would match as well.
    const char* keys[] = {"\"mode\":\"battleRoyale\"",
                          "\"map\":0",
                          "\"seed\":3",
                          "\"lapCount\":1,",
                          "\"racers\":[",
                          "\"name\":",
                          "\"isPlayer\":true",
                          "\"rank\":",
                          "\"laps\":",
                          "\"finished\":",
                          "\"finishTime\":",
                          "\"eliminatedOnLap\":",
                          "\"hardness\":null",
                          "\"simulatedSeconds\":",
                          "\"frames\":",
                          "\"wallSeconds\":",
                          "\"traceHash\":\"",
                          "\"traceSteps\":"};
    for (const char* key : keys) EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
    // A race takes exactly one line of output, which is what lets ReportLines split a run into
    // races by line.
    EXPECT_EQ(json.find('\n'), std::string::npos);
}

// The lines a headless run prints, without the time the machine took.
std::vector<std::string> ReportLines(const Options& options) {
    testing::internal::CaptureStdout();
    // An ASSERT cannot be used here because the function returns a value, so a failed run is
    // recorded and the lines are still collected.
    EXPECT_EQ(RunHeadlessRaces(options), 0);
    std::vector<std::string> lines;
    std::istringstream out(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(out, line);)
        lines.push_back(std::regex_replace(line, std::regex(R"("wallSeconds":[0-9.]+)"), ""));
    return lines;
}

TEST_F(HeadlessRaceTest, EachRaceOfARunIsTheRaceOfItsSeedAloneWithOrWithoutParticles) {
    Options options;
    options.race = true;
    options.map = 2;
    options.mode = RequestedMode::BattleRoyale;
    options.racers = 5;
    options.playerBot = true;
    options.json = true;
    // A run counts its seeds upwards: two races from seed 9 use seeds 9 and 10. The second line
    // must therefore equal the one printed by a single race of seed 10.
    options.seed = 9;
    options.races = 2;
    // The player wins the first race, which raises the AI level a next race of the same run would start from.
    const std::vector<std::string> run = ReportLines(options);
    ASSERT_EQ(run.size(), 2u);
    options.seed = 10;
    options.races = 1;
    // Particles are turned off together with the change of seed, so one comparison covers both
    // claims: neither the race before it nor the effects may alter a race.
    options.particles = false;
    EXPECT_EQ(ReportLines(options), std::vector<std::string>{run[1]});
}

TEST(TapScriptTest, FramesInOrderAndBadLinesNamed) {
    // The parser has to cope with spaces, a carriage return, a note, an empty line, frames out of
    // order and a frame given twice. The result is sorted and holds 12 once.
    EXPECT_EQ(*TapScript::Parse("12\n 3 \r\n# note\n\n12\n7", "t"), (std::vector<std::int64_t>{3, 7, 12}));
    for (const char* bad : {"0", "-4", "1.5", "jump", "12 13"}) {
        const auto parsed = TapScript::Parse(std::string("5\n") + bad + "\n", "taps.txt");
        ASSERT_FALSE(parsed) << bad;
        EXPECT_NE(parsed.Error().find("taps.txt:2"), std::string::npos) << parsed.Error();
    }
}

}  // namespace
}  // namespace hopline
