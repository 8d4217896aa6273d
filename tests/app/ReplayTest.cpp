#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Options.h"
#include "app/RaceReport.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayback.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayRun.h"
#include "app/ReplayStore.h"
#include "app/StarterRace.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

namespace fs = std::filesystem;

const fs::path kCourses = fs::path(HOPLINE_SOURCE_DIR) / "data" / "courses";

// Runs a race with the game's recorder keeping it in `folder`, and reads back the replay it kept.
Replay RecordRace(const RaceRequest& request, const fs::path& folder, RaceResult* recorded = nullptr) {
    const RaceResult result = test::RunStarterRace(request, test::StarterScene(), [&](platform::Scene& scene) {
        auto* recorder = scene.CreateGameObject("Replay Recorder")->AddComponent<ReplayRecorder>();
        recorder->courseFolder = kCourses;
        recorder->store.emplace(folder);
    });
    if (recorded) *recorded = result;
    platform::Result<Replay> replay = ReplayFile::Load(folder / "replay-000001.json");
    EXPECT_TRUE(replay) << replay.Error();
    return replay ? *replay : Replay{};
}

RaceRequest BotRace(GameMode mode, int map, std::uint64_t seed) {
    RaceRequest request;
    request.mode = mode;
    request.map = map;
    request.racers = 4;
    request.aiLevel = 40;
    request.seed = seed;
    request.playerBot = true;
    return request;
}

TEST(ReplayTest, ARecordedRaceRunsAgainStepForStepOnEveryStarterCourseInBothModes) {
    for (int map = 0; map < 3; ++map) {
        for (GameMode mode : {GameMode::battleRoyale, GameMode::fixedLap}) {
            SCOPED_TRACE(std::string(GameModeName(mode)) + " on map " + std::to_string(map));
            test::TempDirectory folder;
            RaceResult recorded;
            const Replay replay = RecordRace(BotRace(mode, map, 5 + map), folder.Path(), &recorded);
            ASSERT_FALSE(replay.taps.empty()) << "the bot's taps are the player's taps";
            platform::Result<RaceRequest> request = ReplayPlayback::RequestFor(replay, kCourses);
            ASSERT_TRUE(request) << request.Error();
            EXPECT_FALSE(request->playerBot);
            const RaceResult replayed = test::RunStarterRace(*request);
            EXPECT_TRUE(ReplayPlayback::Matches(replay, replayed));
            EXPECT_EQ(replayed.traceHash, recorded.traceHash) << RaceReport::Text(replayed, 1);
            EXPECT_EQ(replayed.frames, recorded.frames);
        }
    }
}

TEST(ReplayTest, AReplayOfAnotherVersionOrAChangedCourseIsRefused) {
    test::TempDirectory folder;
    const Replay replay = RecordRace(BotRace(GameMode::fixedLap, 0, 3), folder.Path());
    Replay otherVersion = replay;
    otherVersion.version = "0.0.1-elsewhere";
    const auto version = ReplayPlayback::RequestFor(otherVersion, kCourses);
    ASSERT_FALSE(version);
    EXPECT_NE(version.Error().find("version 0.0.1-elsewhere"), std::string::npos) << version.Error();

    test::TempDirectory courses;
    fs::copy(kCourses, courses.Path(), fs::copy_options::recursive);
    // A replay names its course by id; one of an older version named the file and still finds it.
    EXPECT_EQ(replay.course, "01_meadow_dash");
    Replay byFile = replay;
    byFile.course = "01_meadow_dash.json";
    EXPECT_TRUE(ReplayPlayback::RequestFor(byFile, kCourses));
    std::ofstream(courses / (replay.course + ".json"), std::ios::app) << " ";
    const auto changed = ReplayPlayback::RequestFor(replay, courses.Path());
    ASSERT_FALSE(changed);
    EXPECT_NE(changed.Error().find("has changed"), std::string::npos) << changed.Error();

    Replay missing = replay;
    missing.course = "99_nowhere.json";
    EXPECT_FALSE(ReplayPlayback::RequestFor(missing, kCourses));
}

TEST(ReplayTest, TheHeadlessReplayPrintsTheRaceAndSaysItMatchedOrRefusesWithExitTwo) {
    test::TempDirectory folder;
    Replay replay = RecordRace(BotRace(GameMode::battleRoyale, 1, 8), folder.Path());
    Options options;
    options.headless = true;
    options.json = true;
    options.replayFile = (folder / "replay-000001.json").string();
    testing::internal::CaptureStdout();
    const int status = RunReplay(options);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_NE(printed.find("\"traceHash\":"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\"replayMatched\":true"), std::string::npos) << printed;

    replay.version = "0.0.1-elsewhere";
    ASSERT_TRUE(ReplayFile::Save(replay, folder / "old.json"));
    options.replayFile = (folder / "old.json").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunReplay(options), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("replay refused"), std::string::npos);
}

Replay Sample() {
    Replay replay;
    replay.version = "1.0.0";
    replay.course = "01_meadow_dash.json";
    replay.courseHash = "0123456789abcdef";
    replay.seed = 42;
    replay.looksSeed = 7;
    replay.mode = GameMode::fixedLap;
    replay.racers = 4;
    replay.aiLevel = 30;
    replay.taps = {3, 40, 41};
    replay.traceHash = "fedcba9876543210";
    replay.traceSteps = 900;
    replay.finishTime = 31.5f;
    return replay;
}

TEST(ReplayFileTest, AReplayReadsBackAsWrittenAndABadOneSaysWhy) {
    const std::string good = ReplayFile::Text(Sample());
    platform::Result<Replay> read = ReplayFile::Parse(good);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(ReplayFile::Text(*read), good);

    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        std::string text;
        std::string says;
    } bad[] = {
        {"[1, 2]", "JSON object"},
        {with("\"01_meadow_dash.json\"", "\"../../etc/passwd.json\""), "not a course id"},
        {with("\"01_meadow_dash.json\"", "\"/tmp/x.json\""), "not a course id"},
        {with("\"fixedLap\"", "\"sprint\""), "unknown mode"},
        {with("[3,40,41]", "[0]"), "frame number from 1"},
        {with("[3,40,41]", "[3,9.53e57]"), "a tap must be a whole number"},
        {with("\"seed\":42,", "\"seed\":4.2e30,"), "seed must be a whole number"},
        {with("[3,40,41]", "[[[[1]]]]"), "nests no deeper"},
        {with("\"fedcba9876543210\"", "\"zz\""), "16 hexadecimal digits"},
        {with("\"racers\":4", "\"racers\":0"), "racers must be"},
        {with("\"seed\":42,", ""), "seed"},
        {std::string(ReplayFile::MaxBytes + 1, ' '), "at most"},
    };
    for (const auto& [text, says] : bad) {
        platform::Result<Replay> replay = ReplayFile::Parse(text);
        ASSERT_FALSE(replay) << text.substr(0, 200);
        EXPECT_NE(replay.Error().find(says), std::string::npos) << replay.Error();
    }
    std::string many = "[";
    for (std::size_t i = 0; i <= ReplayFile::MaxTaps; ++i) many += (i ? ",1" : "1");
    EXPECT_FALSE(ReplayFile::Parse(with("[3,40,41]", many + "]")));
}

TEST(ReplayStoreTest, TheBestRunPerCourseStaysAndOrdinaryRunsArePrunedToTheBound) {
    test::TempDirectory folder;
    ReplayStore store(folder.Path());
    Replay fast = Sample();
    fast.finishTime = 30.0f;
    store.Keep(fast);
    for (int i = 0; i < ReplayStore::KeptReplays + 5; ++i) {
        Replay slow = Sample();
        slow.finishTime = 40.0f + static_cast<float>(i);
        if (i % 2) slow.finishTime.reset();
        store.Keep(slow);
    }
    ASSERT_TRUE(store.Best(fast.course));
    EXPECT_EQ(store.Best(fast.course)->finishTime, 30.0f);
    int ordinary = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        ordinary += entry.path().filename().string().starts_with("replay-");
    EXPECT_EQ(ordinary, ReplayStore::KeptReplays);
    EXPECT_FALSE(fs::exists(folder / "replay-000001.json")) << "the oldest go first";
    EXPECT_TRUE(fs::exists(folder / "replay-000026.json"));

    Replay faster = Sample();
    faster.finishTime = 20.0f;
    store.Keep(faster);
    EXPECT_EQ(store.Best(fast.course)->finishTime, 20.0f);
}

TEST(ReplayStoreTest, ABestRunThatDoesNotReadIsWarnedAboutAndNeverWrittenOver) {
    test::TempDirectory folder;
    ReplayStore store(folder.Path());
    const fs::path best = store.BestPath(Sample().course);
    std::ofstream(best) << "{not json";
    test::LogCapture log;
    store.Keep(Sample());
    EXPECT_GE(log.Count({"best run", "does not read"}), 1);
    std::ifstream in(best);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{not json");
}

}  // namespace
}  // namespace hopline
