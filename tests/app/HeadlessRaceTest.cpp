#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/RaceReport.h"
#include "app/RaceRunner.h"
#include "app/RaceScene.h"
#include "app/TapScript.h"
#include "platform/prefs/PlayerPrefs.h"

namespace hopline {
namespace {

constexpr int kStarterCourses = 3;

// Whole races on the game's own race scene and starter courses, run without a window.
class HeadlessRaceTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::OpenInMemory(); }

    static RaceResult Run(const RaceRequest& request) {
        RaceSceneSettings settings;
        settings.dataFolder = std::string(HOPLINE_SOURCE_DIR) + "/data";
        settings.drawnFigures = false;
        platform::Result<RaceResult> result =
            RaceRunner::Run(request, [&](platform::Scene& scene) { BuildRaceScene(scene, settings); });
        EXPECT_TRUE(result) << result.Error();
        return result ? *result : RaceResult{};
    }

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
                    EXPECT_EQ(r.eliminatedOnLap, 5 - r.rank) << "the last of lap k is out with rank 5 - k";
                }
            }
        }
    }
}

TEST_F(HeadlessRaceTest, FixedLapsWithFourComputerRacersOfLevelSixtyAllFinish) {
    for (int map = 0; map < kStarterCourses; ++map) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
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
    request.taps = *TapScript::Parse("# a few early jumps\n30\n95\n\n160\n161\n400\n", "taps");
    const RaceResult first = Run(request);
    const RaceResult second = Run(request);
    ASSERT_FALSE(first.trace.empty());
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(first.frames, second.frames);
}

TEST_F(HeadlessRaceTest, AReportLineCarriesEveryKey) {
    const RaceResult race = Run(Custom(GameMode::battleRoyale, 0, 2, 3));
    const std::string json = RaceReport::Json(race);
    for (const char* key : {"\"mode\":\"battleRoyale\"", "\"map\":0", "\"seed\":3", "\"lapCount\":", "\"racers\":[",
                            "\"name\":", "\"isPlayer\":true", "\"rank\":", "\"laps\":", "\"finished\":",
                            "\"finishTime\":", "\"eliminatedOnLap\":", "\"hardness\":null", "\"simulatedSeconds\":",
                            "\"frames\":", "\"wallSeconds\":"})
        EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
    EXPECT_EQ(json.find('\n'), std::string::npos);
}

TEST(TapScriptTest, FramesInOrderAndBadLinesNamed) {
    EXPECT_EQ(*TapScript::Parse("12\n 3 \r\n# note\n\n12\n7", "t"), (std::vector<std::int64_t>{3, 7, 12}));
    for (const char* bad : {"0", "-4", "1.5", "jump", "12 13"}) {
        const auto parsed = TapScript::Parse(std::string("5\n") + bad + "\n", "taps.txt");
        ASSERT_FALSE(parsed) << bad;
        EXPECT_NE(parsed.Error().find("taps.txt:2"), std::string::npos) << parsed.Error();
    }
}

}  // namespace
}  // namespace hopline
