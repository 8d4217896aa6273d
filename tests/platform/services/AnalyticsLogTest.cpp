/*
 * Writes analytics events to a log file in a temporary directory and reads them back as JSON, one
 * object per line. The fixture pins the clock, so the written date can be compared exactly, and
 * clears it again after each test. The tests cover the line format, the rollover to a single
 * previous file and the warning when the file cannot be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/AnalyticsLog.h"
#include "platform/services/SystemClock.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // The parser throws on a line that is not complete JSON, so an event broken over two lines
    // fails the test here.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SystemClock::SetOverride([] { return *DateTime::FromParts(2026, 7, 1, 20, 0, 0); });
    }
    void TearDown() override { SystemClock::ClearOverride(); }

    test::TempDirectory dir;
};

TEST_F(AnalyticsLogTest, EachEventIsOneJsonObjectOnItsOwnLine) {
    AnalyticsLog log(dir / AnalyticsLog::FileName);
    log.DesignEvent("Map1Win");  // before the design service has started: not kept
    log.StartDesignEvents();
    log.LogEvent("Map1Win");
    log.DesignEvent("Map1Win");
    log.TrackAttribution("sl01aa");
    log.ActivateApp();
    // The quotes and the newline must be escaped in the file: a raw newline would split this event
    // in two.
    log.LogEvent("StoreBuy_\"quoted\"\n");
    const auto lines = ReadLines(log.file());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["service"], "event");
    EXPECT_EQ(lines[0]["name"], "Map1Win");
    EXPECT_EQ(lines[1]["service"], "design");
    EXPECT_EQ(lines[2]["token"], "sl01aa");
    EXPECT_EQ(lines[3]["name"], "activateApp");
    EXPECT_EQ(lines[4]["name"], "StoreBuy_\"quoted\"\n");
    EXPECT_TRUE(lines[0].contains("time"));
    EXPECT_EQ(lines[0]["date"], "2026-07-01 20:00:00");
}

TEST_F(AnalyticsLogTest, AFullFileRollsOverToOnePreviousFile) {
    AnalyticsLog log(dir / AnalyticsLog::FileName, 200);
    // 40 events pass the bound of 200 bytes several times over, so the previous file has to be
    // replaced, not joined by a second one.
    for (int i = 0; i < 40; ++i) log.LogEvent("Event" + std::to_string(i));
    const auto previous = dir / (std::string(AnalyticsLog::FileName) + ".1");
    ASSERT_TRUE(std::filesystem::exists(previous));
    EXPECT_FALSE(std::filesystem::exists(dir / (std::string(AnalyticsLog::FileName) + ".2")));
    // Each file stays within one event of its bound, and the newest event is in the current file.
    EXPECT_LT(std::filesystem::file_size(log.file()), 300u);
    EXPECT_LT(std::filesystem::file_size(previous), 300u);
    EXPECT_EQ(ReadLines(log.file()).back()["name"], "Event39");
}

TEST_F(AnalyticsLogTest, AnUnwritableFileWarnsOnceAndTheGameGoesOn) {
    test::LogCapture capture;
    // The parent folder does not exist, so neither event can be stored, yet two attempts may give
    // only one warning.
    AnalyticsLog log(dir / "missing-folder" / AnalyticsLog::FileName);
    log.LogEvent("Map1Win");
    log.LogEvent("Map2Win");
    EXPECT_EQ(capture.Count({"analytics log", "cannot be written"}), 1);
}

}  // namespace
}  // namespace hopline::platform
