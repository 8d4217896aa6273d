/*
 * Runs a one-racer race, played by the bot, on the world that BuildGameWorld sets up, and compares
 * the analytics events it logs with an exact list. The options point the game at a temporary
 * folder, the race runs to its end, and only then is the log read back from that folder.
 * Preferences are opened in memory before each test, so the progress of one test does not reach
 * the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/RaceRunner.h"
#include "app/RaceScene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

// A whole race on the game's own world, with the analytics log in a data folder of its own.
class AnalyticsLogRaceTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::OpenInMemory(); }

    std::vector<std::string> RunRaceAndReadLog(const Options& options) {
        RaceRequest request;
        request.mode = GameMode::fixedLap;
        request.map = 0;
        request.racers = 1;
        request.seed = 3;
        request.playerBot = true;
        platform::Result<RaceResult> result =
            RaceRunner::Run(request, [&](platform::Scene& scene) { BuildGameWorld(scene, options, false); });
        EXPECT_TRUE(result) << result.Error();
        std::vector<std::string> lines;
        // A log that was never written does not open, so the loop reads nothing and the result is
        // empty. The test with analytics switched off relies on this.
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            // Time and date change from run to run and would spoil the comparison. What is left is
            // dumped with its keys in alphabetical order, so the expected strings must list name
            // before service and service before token.
            event.erase("time");
            event.erase("date");
            lines.push_back(event.dump());
        }
        return lines;
    }

    Options WithDataDir() {
        Options options;
        options.dataDir = dir.Path().string();
        return options;
    }

    test::TempDirectory dir;
};

// The first won race completes the first season: its level, its attribution token and the won map are reported.
TEST_F(AnalyticsLogRaceTest, AWonRaceIsInTheLog) {
    const std::vector<std::string> expected = {
        R"({"name":"activateApp","service":"social"})",     R"({"name":"CompletedLevel1","service":"event"})",
        R"({"name":"CompletedLevel1","service":"design"})", R"({"service":"attribution","token":"sl01aa"})",
        R"({"name":"Map1Win","service":"event"})",          R"({"name":"Map1Win","service":"design"})",
    };
    EXPECT_EQ(RunRaceAndReadLog(WithDataDir()), expected);
}

TEST_F(AnalyticsLogRaceTest, SwitchedOffNothingIsWritten) {
    Options options = WithDataDir();
    options.noAnalytics = true;
    EXPECT_TRUE(RunRaceAndReadLog(options).empty());
    // The first run had the option set. This one leaves the option at its default and turns the
    // saved preference off, so each switch is tested alone.
    platform::PlayerPrefs::SetInt("AnalyticsOn", 0);
    EXPECT_TRUE(RunRaceAndReadLog(WithDataDir()).empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
}

}  // namespace
}  // namespace hopline
