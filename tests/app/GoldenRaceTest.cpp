/*
 * Runs each race listed in the golden file again and compares its trace hash and step count with
 * the recorded ones. The whole list is first turned into race requests, then the races run in the
 * same order. When recording, the new values go into the JSON document in memory instead, and the
 * file is rewritten once after the last race.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/RaceReport.h"
#include "app/StarterRace.h"

namespace hopline {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Recorded whole races, one or more per starter course: a seed, a request and the trace hash they gave. A change to
// how a racer moves, jumps, or is ranked changes a hash. Run with HOPLINE_RECORD_GOLDEN=1 to record the races anew
// on purpose (tests/README.md).
const fs::path kGoldenFile = fs::path(HOPLINE_SOURCE_DIR) / "tests" / "data" / "golden-races.json";
const fs::path kCourses = fs::path(HOPLINE_SOURCE_DIR) / "data" / "courses";

// Only the exact value 1 turns recording on; with the variable unset, or set to something like
// true, the races are compared.
bool Recording() {
    const char* record = std::getenv("HOPLINE_RECORD_GOLDEN");
    return record && std::string(record) == "1";
}

// The course files in the order the race manager loads them: a file's place is its map index.
std::vector<std::string> CourseFiles() {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCourses))
        if (entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so without the sort a map index could mean
    // another course on another machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Turns one golden entry into a request; the course name becomes its place in the sorted list, so
// the third file gives map 2. An unknown course or mode throws, and so does a missing key, except
// aiLevel, which then keeps the request's default.
RaceRequest RequestFor(const Json& race, const std::vector<std::string>& courses) {
    const auto course = std::find(courses.begin(), courses.end(), race.at("course").get<std::string>());
    if (course == courses.end()) throw std::runtime_error("no course file " + race.at("course").dump());
    RaceRequest request;
    request.map = static_cast<int>(course - courses.begin());
    const std::string mode = race.at("mode").get<std::string>();
    // Checked before the choice below, which would otherwise take any misspelt mode for a battle
    // royale.
    if (mode != "fixedLap" && mode != "battleRoyale") throw std::runtime_error("unknown mode " + mode);
    request.mode = mode == "fixedLap" ? GameMode::fixedLap : GameMode::battleRoyale;
    request.racers = race.at("racers").get<int>();
    if (race.contains("aiLevel")) request.aiLevel = race.at("aiLevel").get<int>();
    request.seed = race.at("seed").get<std::uint64_t>();
    request.playerBot = race.at("playerBot").get<bool>();
    request.taps = race.at("taps").get<std::vector<std::int64_t>>();
    return request;
}

Json ReadGolden() {
    std::ifstream in(kGoldenFile);
    if (!in) throw std::runtime_error("cannot read " + kGoldenFile.string());
    return Json::parse(in);
}

void WriteGolden(const Json& golden) {
    std::ofstream out(kGoldenFile);
    out << golden.dump(4) << "\n";
    // A stream that failed to open also fails here. ASSERT_TRUE returns from the function on
    // failure, which is why this one returns void.
    ASSERT_TRUE(out) << "cannot write " << kGoldenFile;
}

TEST(GoldenRaceTest, EveryRecordedRaceRunsStepForStepAsRecorded) {
    Json golden;
    std::vector<RaceRequest> requests;
    const std::vector<std::string> courses = CourseFiles();
    // All entries are read before the first race runs, so a broken one ends the test at once,
    // without any race and without touching the file.
    try {
        golden = ReadGolden();
        for (const Json& race : golden.at("races")) requests.push_back(RequestFor(race, courses));
    } catch (const std::exception& e) {
        FAIL() << kGoldenFile << " does not read: " << e.what();
    }
    // A course without a recorded race could change its behaviour unnoticed. This is checked when
    // recording too, since recording only refreshes the entries already listed and adds none.
    for (const std::string& course : courses)
        EXPECT_TRUE(std::any_of(golden["races"].begin(), golden["races"].end(),
                                [&](const Json& race) { return race["course"] == course; }))
            << "no recorded race on " << course << "; add one to " << kGoldenFile << " and record it";

    for (std::size_t i = 0; i < requests.size(); ++i) {
        // A reference into the document, so the values set below are the ones WriteGolden saves.
        // Requests were added in the order of the entries, so index i names the same race in both.
        Json& race = golden["races"][i];
        const RaceResult result = test::RunStarterRace(requests[i]);
        const std::string hash = RaceReport::TraceHash(result);
        // Recording replaces the stored values and skips both comparisons, so a changed race does
        // not fail the test in this mode.
        if (Recording()) {
            race["traceHash"] = hash;
            race["traceSteps"] = result.traceSteps;
            continue;
        }
        EXPECT_EQ(hash, race["traceHash"].get<std::string>())
            << "race " << i << " on " << race["course"] << " no longer runs as recorded; if the change is meant, "
            << "record again with HOPLINE_RECORD_GOLDEN=1 (tests/README.md). The race now:\n"
            << RaceReport::Text(result, static_cast<int>(i) + 1);
        EXPECT_EQ(result.traceSteps, race["traceSteps"].get<std::int64_t>()) << "race " << i;
    }
    if (Recording()) WriteGolden(golden);
}

}  // namespace
}  // namespace hopline
