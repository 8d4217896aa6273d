/*
 * Races are run without a window while a recorder keeps them, and each kept replay is read back,
 * turned into a new race request and run again, with the two runs compared by their trace hash.
 * RecordRace and BotRace serve most of the race tests; Sample is a hand-made replay for the file
 * and store tests, which run no race. The usual path is recorder, store folder, ReplayFile::Load,
 * ReplayPlayback::RequestFor, second run, ReplayPlayback::Matches. Replays go to a temporary
 * directory made for the test or case, so the first one kept there is replay-000001.json.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/FrameLoopSteps.h"
#include "app/GameScene.h"
#include "app/Options.h"
#include "app/RaceReport.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayback.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayRun.h"
#include "app/ReplayStore.h"
#include "app/StarterRace.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/QuitRequest.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

namespace fs = std::filesystem;

// The recorder and the playback are given the same folder, because a replay carries a hash of its
// course file and is refused when that file has changed.
const fs::path kCourses = fs::path(HOPLINE_SOURCE_DIR) / "data" / "courses";

// Runs a race with the game's recorder keeping it in `folder`, and reads back the replay it kept.
Replay RecordRace(const RaceRequest& request, const fs::path& folder, RaceResult* recorded = nullptr) {
    // The recorder joins the scene in the callback that runs after the scene is built and before
    // the race loads, so it is there from the first step of the race.
    const RaceResult result = test::RunStarterRace(request, test::StarterScene(), [&](platform::Scene& scene) {
        auto* recorder = scene.CreateGameObject("Replay Recorder")->AddComponent<ReplayRecorder>();
        recorder->courseFolder = kCourses;
        // The store is constructed in place on the caller's folder, which is where the replay is
        // looked for below.
        recorder->store.emplace(folder);
    });
    if (recorded) *recorded = result;
    // The fixed number holds because a call runs one race into a fresh folder. A second call with
    // the same folder would read the first race's replay again.
    platform::Result<Replay> replay = ReplayFile::Load(folder / "replay-000001.json");
    EXPECT_TRUE(replay) << replay.Error();
    // A fatal assertion cannot be used in a function that returns a value, so a failed load is
    // noted above and an empty replay goes back to the caller.
    return replay ? *replay : Replay{};
}

// Four racers with the bot at the player's controls, so the race needs no input from the test. The
// caller may still change the request, as the tournament and bonus cases do with kind, racers and
// laps.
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

// Maps 0, 1 and 2 run with seeds 5, 6 and 7, each in both modes, which makes six races recorded
// and run again. The folder is made inside the loop so that the numbering starts afresh for each
// race.
TEST(ReplayTest, ARecordedRaceRunsAgainStepForStepOnEveryStarterCourseInBothModes) {
    for (int map = 0; map < 3; ++map) {
        for (GameMode mode : {GameMode::battleRoyale, GameMode::fixedLap}) {
            SCOPED_TRACE(std::string(GameModeName(mode)) + " on map " + std::to_string(map));
            test::TempDirectory folder;
            RaceResult recorded;
            const Replay replay = RecordRace(BotRace(mode, map, 5 + map), folder.Path(), &recorded);
            // Without taps the comparison below could pass although no tap was replayed, so the
            // test stops here in that case.
            ASSERT_FALSE(replay.taps.empty()) << "the bot's taps are the player's taps";
            platform::Result<RaceRequest> request = ReplayPlayback::RequestFor(replay, kCourses);
            ASSERT_TRUE(request) << request.Error();
            // The jumps now come from the replay's taps, so the request must not ask for the bot
            // as well.
            EXPECT_FALSE(request->playerBot);
            const RaceResult replayed = test::RunStarterRace(*request);
            EXPECT_TRUE(ReplayPlayback::Matches(replay, replayed));
            // Matches judges the second run by what the file says. The hash and the frame count
            // are also compared with the first run's own result, so a wrong hash written into the
            // file could not hide a difference.
            EXPECT_EQ(replayed.traceHash, recorded.traceHash) << RaceReport::Text(replayed, 1);
            EXPECT_EQ(replayed.frames, recorded.frames);
        }
    }
}

// As after the menus or races before it: the game's clock has run on an odd number of frames and the streams have
// been drawn on, yet the race run again from its replay alone is the same race.
TEST(ReplayTest, ARaceAfterOtherFramesAndDrawsRunsAgainFromItsSavedStreamsOnAFreshRaceClock) {
    for (int framesBefore : {7, 250}) {
        SCOPED_TRACE(std::to_string(framesBefore) + " frames before");
        test::TempDirectory folder;
        const RaceResult result =
            test::RunStarterRace(BotRace(GameMode::fixedLap, 2, 13), test::StarterScene(), [&](platform::Scene& scene) {
                auto* recorder = scene.CreateGameObject("Replay Recorder")->AddComponent<ReplayRecorder>();
                recorder->courseFolder = kCourses;
                recorder->store.emplace(folder.Path());
                // At 1/47 s a frame, 7 frames move the clock on by about 0.15 s and 250 frames by
                // about 5.3 s before the race loads.
                scene.RunFrames(framesBefore, 1.0f / 47);
                // The draws are thrown away; they serve to move the random stream on before the
                // race.
                for (int i = 0; i < framesBefore; ++i) platform::Random::NextUInt();
            });
        platform::Result<Replay> replay = ReplayFile::Load(folder / "replay-000001.json");
        ASSERT_TRUE(replay) << replay.Error();
        // The seed does not tell how many draws went before the race. The saved states do, so the
        // check below means little without them.
        ASSERT_TRUE(replay->startStates);
        platform::Result<RaceRequest> request = ReplayPlayback::RequestFor(*replay, kCourses);
        ASSERT_TRUE(request) << request.Error();
        // No callback is passed this time: the second run gets neither the extra frames nor the
        // extra draws and must still give the same hash.
        const RaceResult replayed = test::RunStarterRace(*request);
        EXPECT_TRUE(ReplayPlayback::Matches(*replay, replayed)) << RaceReport::Text(replayed, 1);
        EXPECT_EQ(replayed.traceHash, result.traceHash);
    }
}

// The window's way through the menus: drawn frames of varying length turned into the game's frames, the player bot
// pressing Play, racing and going back to the menu. Each of the races played in a row, not only the first, runs again
// exactly from its replay alone.
TEST(ReplayTest, RacesPlayedThroughTheMenusOnVaryingFramesEachRunAgainExactly) {
    constexpr int kRaces = 3;
    test::TempDirectory data;
    Options options;
    options.headless = true;
    options.playerBot = true;
    options.races = kRaces;
    options.dataDir = data.Path().string();
    // This test does not go through RunStarterRace, so it opens the player values itself, in its
    // own directory, and seeds the random stream itself.
    platform::PlayerPrefs::OpenInDataDirectory(data.Path());
    platform::Random::InitState(4);
    {
        // The scene lives in a block of its own, so the menus and their races are gone before the
        // replays are run below.
        platform::Scene scene;
        // The quit request outlives a scene. One left standing from earlier would end the loop
        // below before its first frame.
        platform::QuitRequest::Clear();
        BuildGameScene(scene, options);
        FrameLoopSteps steps;
        const float drawn[] = {0.009f, 0.031f, 0.0167f, 0.004f, 0.0273f, 0.0167f, 0.052f};
        // Add turns a drawn frame's length into the number of fixed game frames now due, and the
        // inner loop runs that many, possibly none. The seven lengths average about 22 ms, so the
        // bound of 400000 drawn frames allows roughly 9000 s of play before a run that does not
        // ask to quit is given up.
        for (std::size_t i = 0; i < 400000 && !platform::QuitRequest::requested(); ++i)
            for (int due = steps.Add(drawn[i % std::size(drawn)]); due > 0; --due)
                scene.RunFrame(FrameLoopSteps::FrameSeconds);
    }
    for (int race = 1; race <= kRaces; ++race) {
        const fs::path file = data / "replays" / fmt::format("replay-{:06}.json", race);
        ASSERT_TRUE(fs::exists(file)) << "race " << race << " was kept";
        Options replay;
        replay.headless = true;
        replay.replayFile = file.string();
        // The printed race is held back and shown in the failure message; the verdict rests on the
        // exit status alone.
        testing::internal::CaptureStdout();
        const int status = RunReplay(replay);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0) << "race " << race << "\n" << printed;
    }
}

// Each case changes the kind, racers and laps of an ordinary bot race, then checks them in stages:
// what the file kept, what the recorded race really ran, and what the second run gives.
TEST(ReplayTest, TournamentAndBonusRacesAreKeptWithTheirSetUpAndRunAgainButNeverAsTheCoursesBest) {
    const struct {
        RaceKind kind;
        int racers;
        int laps;
    } cases[] = {{RaceKind::tournament, 2, 2}, {RaceKind::bonus, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(RaceKindName(c.kind)));
        test::TempDirectory folder;
        RaceRequest asked = BotRace(GameMode::fixedLap, 1, 21);
        asked.kind = c.kind;
        asked.racers = c.racers;
        asked.laps = c.laps;
        RaceResult recorded;
        const Replay replay = RecordRace(asked, folder.Path(), &recorded);
        EXPECT_EQ(replay.kind, c.kind);
        EXPECT_EQ(replay.laps, c.laps);
        EXPECT_EQ(recorded.lapCount, c.laps);
        platform::Result<RaceRequest> request = ReplayPlayback::RequestFor(replay, kCourses);
        ASSERT_TRUE(request) << request.Error();
        const RaceResult replayed = test::RunStarterRace(*request);
        EXPECT_TRUE(ReplayPlayback::Matches(replay, replayed)) << RaceReport::Text(replayed, 1);
        EXPECT_EQ(replayed.traceHash, recorded.traceHash);
        // The store keeps a course's best run under a path of its own. No file at that path means
        // the race was kept as an ordinary replay and did not count for the best.
        EXPECT_FALSE(fs::exists(ReplayStore(folder.Path()).BestPath(replay.course)));
    }
}

TEST(ReplayTest, AReplayOfAnotherVersionOrAChangedCourseIsRefused) {
    test::TempDirectory folder;
    const Replay replay = RecordRace(BotRace(GameMode::fixedLap, 0, 3), folder.Path());
    Replay otherVersion = replay;
    // Nothing but the version differs from a replay that was just recorded, so the refusal can
    // have no other cause.
    otherVersion.version = "0.0.1-elsewhere";
    const auto version = ReplayPlayback::RequestFor(otherVersion, kCourses);
    ASSERT_FALSE(version);
    EXPECT_NE(version.Error().find("version 0.0.1-elsewhere"), std::string::npos) << version.Error();

    test::TempDirectory courses;
    // The courses are copied because one of them is altered below, and the other tests read the
    // source folder.
    fs::copy(kCourses, courses.Path(), fs::copy_options::recursive);
    // A replay names its course by id; one of an older version named the file and still finds it.
    EXPECT_EQ(replay.course, "01_meadow_dash");
    Replay byFile = replay;
    byFile.course = "01_meadow_dash.json";
    EXPECT_TRUE(ReplayPlayback::RequestFor(byFile, kCourses));
    // A trailing space leaves the meaning of the JSON as it was, yet the replay has to be refused.
    // The stream is a temporary, closed at the end of the statement, so the change is on disk
    // before RequestFor reads the file.
    std::ofstream(courses / (replay.course + ".json"), std::ios::app) << " ";
    const auto changed = ReplayPlayback::RequestFor(replay, courses.Path());
    ASSERT_FALSE(changed);
    EXPECT_NE(changed.Error().find("has changed"), std::string::npos) << changed.Error();

    Replay missing = replay;
    missing.course = "99_nowhere.json";
    EXPECT_FALSE(ReplayPlayback::RequestFor(missing, kCourses));
}

// The same recorded replay is used twice: as kept, for exit status 0 with the race and the match
// on standard output, and saved again under another version, for status 2 with the reason on
// standard error.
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

// A well-formed replay whose values the tests below search for in its text. The first start state
// {1, 2, 3, 4}, for example, is written as 00000001000000020000000300000004, and the bad cases
// replace just that string. Changing a value here means changing the cases that look for it.
Replay Sample() {
    Replay replay;
    replay.version = "1.0.0";
    replay.course = "01_meadow_dash.json";
    replay.courseHash = "0123456789abcdef";
    replay.seed = 42;
    replay.looksSeed = 7;
    replay.startStates = RandomStates{{1, 2, 3, 4}, {0xfedcba98, 0, 0, 1}};
    replay.mode = GameMode::fixedLap;
    replay.kind = RaceKind::record;
    replay.racers = 4;
    replay.laps = 5;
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
    // The comparison is made on the text: the replay that was read, written out again, must give
    // the same characters, so a written field lost in reading shows up.
    EXPECT_EQ(ReplayFile::Text(*read), good);

    // Replaces the first place where `from` stands in the good text. If it is not there, find
    // gives npos and replace throws, so a case whose text no longer fits fails instead of testing
    // the unchanged replay.
    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each text comes with a part of the message it must cause, so that it is refused for the
    // right reason. The tap list [0] lies just below the first frame number 1, 9.53e57 and 4.2e30
    // are too large for a 64-bit integer, and the last text is one byte over the limit.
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
        {with("\"record\"", "\"friendly\""), "unknown kind"},
        {with("\"laps\":5", "\"laps\":0"), "laps must be"},
        {with("00000001000000020000000300000004", "0000000100000002"), "32 hexadecimal"},
        {with("00000001000000020000000300000004", "00000000000000000000000000000000"), "not all zero"},
        {with("\"seed\":42,", ""), "seed"},
        {std::string(ReplayFile::MaxBytes + 1, ' '), "at most"},
    };
    for (const auto& [text, says] : bad) {
        platform::Result<Replay> replay = ReplayFile::Parse(text);
        // The text is cut to 200 characters because one case is longer than MaxBytes.
        ASSERT_FALSE(replay) << text.substr(0, 200);
        EXPECT_NE(replay.Error().find(says), std::string::npos) << replay.Error();
    }
    std::string many = "[";
    // Counting from 0 up to and including MaxTaps gives MaxTaps + 1 taps, one more than allowed.
    for (std::size_t i = 0; i <= ReplayFile::MaxTaps; ++i) many += (i ? ",1" : "1");
    EXPECT_FALSE(ReplayFile::Parse(with("[3,40,41]", many + "]")));
}

// The fast run is kept first and becomes replay-000001.json, followed by KeptReplays + 5 slower
// ones. With a bound of 20 that makes 26 runs, of which numbers 7 to 26 stay.
TEST(ReplayStoreTest, TheBestRunPerCourseStaysAndOrdinaryRunsArePrunedToTheBound) {
    test::TempDirectory folder;
    ReplayStore store(folder.Path());
    Replay fast = Sample();
    fast.finishTime = 30.0f;
    store.Keep(fast);
    for (int i = 0; i < ReplayStore::KeptReplays + 5; ++i) {
        Replay slow = Sample();
        slow.finishTime = 40.0f + static_cast<float>(i);
        // Runs with an odd index have no finish time, so the store also has to cope with
        // unfinished runs without taking one for the best.
        if (i % 2) slow.finishTime.reset();
        store.Keep(slow);
    }
    ASSERT_TRUE(store.Best(fast.course));
    // The fast run's ordinary file has been pruned by now, as checked below, so the best must be
    // held in a file of its own.
    EXPECT_EQ(store.Best(fast.course)->finishTime, 30.0f);
    int ordinary = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        ordinary += entry.path().filename().string().starts_with("replay-");
    EXPECT_EQ(ordinary, ReplayStore::KeptReplays);
    EXPECT_FALSE(fs::exists(folder / "replay-000001.json")) << "the oldest go first";
    EXPECT_TRUE(fs::exists(folder / "replay-000026.json"));

    // A time of 20.0 beats the stored 30.0 and has to take its place.
    Replay faster = Sample();
    faster.finishTime = 20.0f;
    store.Keep(faster);
    EXPECT_EQ(store.Best(fast.course)->finishTime, 20.0f);
}

TEST(ReplayStoreTest, ABestRunThatDoesNotReadIsWarnedAboutAndNeverWrittenOver) {
    test::TempDirectory folder;
    ReplayStore store(folder.Path());
    const fs::path best = store.BestPath(Sample().course);
    // The broken file is put in place before anything is kept, so Keep meets it when it compares
    // the new run with the best.
    std::ofstream(best) << "{not json";
    test::LogCapture log;
    store.Keep(Sample());
    EXPECT_GE(log.Count({"best run", "does not read"}), 1);
    std::ifstream in(best);
    // Sample has a finish time and could have become the best. The file's exact text shows that it
    // was left alone.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{not json");
}

}  // namespace
}  // namespace hopline
