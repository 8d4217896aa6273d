/*
 * Checks how the static fields of RemoteConfigController get their values. Four sources show up:
 * built-in values that a new scene starts with, registered defaults applied on the first frame,
 * values that an earlier run activated and left in the cache table, and values fetched in this
 * run. A typical test adds the service, starts an InfoLog, adds the controller and runs frames
 * until the log shows the fetch as handled. ValueTaken separates a successful fetch of this run
 * from the other sources. A fetched value that its field cannot take gives the registered default
 * instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/LoopbackServer.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/RemoteConfigSource.h"
#include "platform/services/SystemClock.h"
#include "progression/RemoteConfigController.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

using platform::ConfigValue;
using platform::DateTime;
using platform::Log;
using platform::LogLevel;
using platform::RemoteConfigService;
using platform::RemoteConfigSettings;
using test::LogCapture;
using test::LoopbackServer;
using test::TempDirectory;
using C = RemoteConfigController;

// Info lines with the thread that wrote them.
class InfoLog {
public:
    // The old level is read before Info is set, so the destructor can put it back.
    InfoLog() : _level(Log::Level()) {
        Log::SetLevel(LogLevel::Info);
        // The listener holds this, so the object must stay in place until the destructor removes
        // the listener. Lines and threads are filled together: the same index belongs to the same
        // message.
        _token = Log::AddListener([this](LogLevel, const std::string& line) {
            lines.push_back(line);
            threads.push_back(std::this_thread::get_id());
        });
    }
    ~InfoLog() {
        Log::RemoveListener(_token);
        Log::SetLevel(_level);
    }
    long Count(const std::string& piece) const {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(piece) != std::string::npos; });
    }
    std::vector<std::string> lines;
    std::vector<std::thread::id> threads;

private:
    LogLevel _level;
    std::uint64_t _token = 0;
};

class RemoteConfigControllerTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // later fetch reads the file.
    void Write(const std::string& json) { std::ofstream(dir / "rc.json") << json; }
    std::string FileSource() const { return "file://" + (dir / "rc.json").string(); }

    // Without a source the fetch fails, which leaves cached values and registered defaults as the
    // input. The cache table is handed over to the service.
    RemoteConfigService& AddService(std::optional<std::string> source,
                                    std::unique_ptr<platform::KeyValueTable> cache = nullptr) {
        RemoteConfigSettings settings;
        settings.source = std::move(source);
        settings.cache = std::move(cache);
        return scene.AddSystem<RemoteConfigService>(std::move(settings));
    }
    RemoteConfigController* AddController() {
        return scene.CreateGameObject("RemoteConfig")->AddComponent<RemoteConfigController>();
    }
    // Frames until the controller has handled its fetch.
    void RunUntilFetchHandled(const InfoLog& log) { RunUntilFetchHandled(scene, log); }
    // The wait ends on a log line, so the InfoLog must exist before the first frame runs. Each
    // round sleeps 1 ms to give the fetch real time, which allows at least five seconds over 5000
    // rounds. A failed ASSERT here leaves only this helper; the calling test carries on.
    static void RunUntilFetchHandled(platform::Scene& running, const InfoLog& log) {
        for (int i = 0; i < 5000 && log.Count("fetch completed!!!!!!!!!") == 0; ++i) {
            running.RunFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(log.Count("fetch completed!!!!!!!!!"), 1);
    }

    TempDirectory dir;
    // Outlives the scene, whose service borrows a table of it.
    std::optional<platform::PrefsStore> store;
    platform::Scene scene;
};

// No service or controller is added, so these are the values from before anything is asked.
// Several differ from the registered defaults in the next test, which lets the tests tell the two
// apart.
TEST_F(RemoteConfigControllerTest, BuiltInValuesHoldUntilSetUp) {
    EXPECT_TRUE(C::ClassicModeOn);
    EXPECT_EQ(C::levelWinPoints, "1,2,10000");
    EXPECT_EQ(C::MapIDList, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    EXPECT_EQ(C::AIIncreaseValue, 5);
    EXPECT_EQ(C::PassLevelGoldCount, 0);
    EXPECT_EQ(C::TournamentMatchLapCount, 0);
    EXPECT_FALSE(C::CameraTween);
    EXPECT_FALSE(C::ValueTaken);
}

TEST_F(RemoteConfigControllerTest, AFirstRunWithoutNetworkUsesTheRegisteredDefaults) {
    AddService(std::nullopt);
    InfoLog log;
    AddController();
    RunUntilFetchHandled(log);
    // Registered defaults replace the built-in values even though the fetch fails: ClassicModeOn
    // goes from true to false and AIIncreaseValue from 5 to 3. ValueTaken stays false all the
    // same.
    EXPECT_FALSE(C::ClassicModeOn);
    EXPECT_EQ(C::BattleRoyalePlayerCount, 4);
    EXPECT_EQ(C::levelWinPoints, "5,10,1000");
    EXPECT_EQ(C::MapIDList, "1,2,4,3,5,15,10,6,12,8,9,11,7,14,13,16,17,18,19,20,21,22,23");
    EXPECT_EQ(C::AIIncreaseValue, 3);
    EXPECT_EQ(C::PassLevelGoldCount, 500);
    EXPECT_EQ(C::TournamentMatchLapCount, 3);
    EXPECT_TRUE(C::CameraTween);
    EXPECT_FALSE(C::ShowLapOnBR);
    EXPECT_FLOAT_EQ(C::CameraDistance, 30.0f);
    EXPECT_FLOAT_EQ(C::InterstitialCooldown, 30.0f);
    EXPECT_EQ(C::levelInfoJson, "");
    EXPECT_FALSE(C::ValueTaken);
    EXPECT_EQ(log.Count("RemoteConfig configured and ready!"), 1);
    EXPECT_EQ(log.Count("Fetch encountered an error."), 1);
    EXPECT_EQ(log.Count("Fetch failed for unknown reason"), 1);
    EXPECT_EQ(log.Count("map id list: 1,2,4,3,5"), 1);
}

TEST_F(RemoteConfigControllerTest, FetchedValuesAreReadByTheirRules) {
    // A flag is on for 1, while 2 and -1 read as off. Numbers may arrive as strings: "12.5" fills
    // a float and "4" an int.
    Write(R"({"ClassicModeOn": 2, "CameraTween": 1, "NewTheme": -1, "BR_PlayerCount": 6, "CameraDistance": 42.5,
              "MapIDList": "3,1,2", "LevelInfo": "", "TourInfos": "", "InterstitialCooldown": "12.5",
              "AIMaxValue": 5000000000, "BackgroundType": "dark", "FreeGoldCount": 2.5, "LapCountOnBonus": "4",
              "BonusModeFrequency": 99999999999999999999, "AISessionDecreaseValue": -2147483649})");
    AddService(FileSource());
    InfoLog log;
    LogCapture warnings;
    AddController();
    RunUntilFetchHandled(log);
    EXPECT_TRUE(C::ValueTaken);
    EXPECT_FALSE(C::ClassicModeOn);
    EXPECT_TRUE(C::CameraTween);
    EXPECT_FALSE(C::NewTheme);
    EXPECT_EQ(C::BattleRoyalePlayerCount, 6);
    EXPECT_FLOAT_EQ(C::CameraDistance, 42.5f);
    EXPECT_FLOAT_EQ(C::InterstitialCooldown, 12.5f);
    EXPECT_EQ(C::MapIDList, "3,1,2");
    EXPECT_EQ(C::levelInfoJson, "");
    EXPECT_EQ(C::TourInfos, "");
    EXPECT_EQ(C::LapCountOnBonus, 4);
    // Skipped with a warning: the registered defaults applied on the first frame stay.
    EXPECT_EQ(C::AIMaxValue, 90);
    EXPECT_EQ(C::BackgroundType, 0);
    EXPECT_EQ(C::FreeGoldCount, 200);
    // 5000000000 and -2147483649 lie outside -2147483648..2147483647, and 99999999999999999999
    // would not fit 64 bits either. 2.5 is refused and not rounded. Refusal works key by key, so
    // the other values of the same answer still apply.
    EXPECT_EQ(warnings.Count({"\"AIMaxValue\"", "32 bits", "5000000000"}), 1);
    EXPECT_EQ(warnings.Count({"\"BackgroundType\"", "not an integer", "dark"}), 1);
    EXPECT_EQ(warnings.Count({"\"FreeGoldCount\"", "not an integer"}), 1);
    EXPECT_EQ(C::BonusModeFrequency, 3);
    EXPECT_EQ(C::AISessionDecreaseValue, 10);
    EXPECT_EQ(warnings.Count({"\"BonusModeFrequency\"", "32 bits"}), 1);
    EXPECT_EQ(warnings.Count({"\"AISessionDecreaseValue\"", "32 bits"}), 1);
    EXPECT_EQ(log.Count("Fetch completed successfully!"), 1);
    EXPECT_EQ(log.Count("Remote data loaded and ready (last fetch time "), 1);
}

// A value its field cannot take must read the same on the first run, on every later one and after a scene reset.
TEST_F(RemoteConfigControllerTest, ARefusedValueGivesTheRegisteredDefaultInEveryRun) {
    Write(R"({"ClassicModeOn": "yes", "BR_PlayerCount": 1000, "TournamentMatchLapCount": 0,
              "PassLevelGoldCount": "lots", "CameraDistance": "far", "AIMaxValue": 80})");
    store.emplace(dir / "prefs.db");
    // Run 0 fetches the file; runs 1 and 2 have no source and depend on the cache table in the
    // shared store. The 80 for AIMaxValue in those runs can therefore only come from the cache,
    // while the refused keys read as their registered defaults in all three.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        // A new scene starts again from the built-in values, as a scene reset does.
        platform::Scene runScene;
        RemoteConfigSettings settings;
        if (run == 0) settings.source = FileSource();
        // The opened table is moved out of its result and into the service. The store is a fixture
        // member, so it outlives runScene.
        settings.cache = std::move(*store->OpenTable(platform::RemoteConfigSource::kCacheTable));
        runScene.AddSystem<RemoteConfigService>(std::move(settings));
        InfoLog log;
        LogCapture warnings;
        runScene.CreateGameObject("RemoteConfig")->AddComponent<RemoteConfigController>();
        RunUntilFetchHandled(runScene, log);
        EXPECT_FALSE(C::ClassicModeOn);
        EXPECT_EQ(C::BattleRoyalePlayerCount, 4);
        EXPECT_EQ(C::TournamentMatchLapCount, 3);
        EXPECT_EQ(C::PassLevelGoldCount, 500);
        EXPECT_FLOAT_EQ(C::CameraDistance, 30.0f);
        EXPECT_EQ(C::AIMaxValue, 80) << "a good value of the same answer is kept";
        if (run == 0) {
            EXPECT_EQ(warnings.Count({"\"ClassicModeOn\" is not an integer: yes; using the registered default 0"}), 1);
            EXPECT_EQ(warnings.Count({"\"BR_PlayerCount\" is outside 1..64: 1000"}), 1);
            EXPECT_EQ(warnings.Count({"\"TournamentMatchLapCount\" is outside 1..100: 0"}), 1);
        } else {
            EXPECT_TRUE(warnings.lines.empty()) << "the refused values are no longer kept";
        }
    }
}

TEST_F(RemoteConfigControllerTest, ARacerCountIsTakenFrom1To64) {
    struct Case {
        const char* value;
        int expected;
    };
    // Both ends of 1..64 are accepted. A value outside is not clamped: 65 gives the registered
    // default 4 and not 64, and 0 gives 4 and not 1.
    for (Case c : {Case{"1", 1}, Case{"64", 64}, Case{"0", 4}, Case{"-3", 4}, Case{"65", 4}, Case{"1000000", 4}}) {
        SCOPED_TRACE(c.value);
        Write(std::string(R"({"BR_PlayerCount": )") + c.value + "}");
        platform::Scene runScene;
        RemoteConfigSettings settings;
        settings.source = FileSource();
        runScene.AddSystem<RemoteConfigService>(std::move(settings));
        InfoLog log;
        runScene.CreateGameObject("RemoteConfig")->AddComponent<RemoteConfigController>();
        RunUntilFetchHandled(runScene, log);
        EXPECT_EQ(C::BattleRoyalePlayerCount, c.expected);
    }
}

TEST_F(RemoteConfigControllerTest, ClassicModeIsOnAtExactlyOne) {
    Write(R"({"ClassicModeOn": 1})");
    AddService(FileSource());
    InfoLog log;
    AddController();
    RunUntilFetchHandled(log);
    EXPECT_TRUE(C::ClassicModeOn);
}

TEST_F(RemoteConfigControllerTest, AThrottledFetchLeavesValueTakenFalse) {
    DateTime now = *DateTime::FromParts(2026, 6, 1, 12, 0, 0);
    // The clock stands still because now is captured by copy. Retry-After is 3600 seconds, so a
    // fetch at 12:00:00 is throttled until 13:00:00, the time the log line has to show.
    platform::SystemClock::SetOverride([now] { return now; });
    LoopbackServer server(LoopbackServer::Http(429, "{}", "Retry-After: 3600\r\n"));
    AddService(server.Url());
    InfoLog log;
    AddController();
    RunUntilFetchHandled(log);
    EXPECT_FALSE(C::ValueTaken);
    EXPECT_EQ(log.Count("Fetch throttled until 2026-06-01 13:00:00"), 1);
    EXPECT_EQ(C::BattleRoyalePlayerCount, 4);
}

TEST_F(RemoteConfigControllerTest, AFetchThatArrivesMidRunIsAppliedOnTheMainThreadInAFrame) {
    LoopbackServer server(LoopbackServer::Http(200, R"({"BR_PlayerCount": 7})"));
    // Held back, so the first frame surely runs before the answer is in.
    server.Hold();
    AddService(server.Url());
    InfoLog log;
    AddController();
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(C::BattleRoyalePlayerCount, 4);
    server.Release();
    server.WaitUntilAnswered();
    // The answer is out; without a frame nothing is applied.
    EXPECT_EQ(C::BattleRoyalePlayerCount, 4);
    EXPECT_FALSE(C::ValueTaken);
    RunUntilFetchHandled(log);
    EXPECT_EQ(C::BattleRoyalePlayerCount, 7);
    // A line logged from another thread would carry a different id, so this shows that the logging
    // stayed on the thread that runs the frames.
    for (std::size_t i = 0; i < log.lines.size(); ++i) EXPECT_EQ(log.threads[i], std::this_thread::get_id());
}

TEST_F(RemoteConfigControllerTest, ValuesActivatedInAnEarlierRunApplyOnTheFirstFrame) {
    store.emplace(dir / "prefs.db");
    auto cache = std::move(*store->OpenTable(platform::RemoteConfigSource::kCacheTable));
    // The text has to be in the table before the service takes it over, since the first frame
    // already applies it. ValueTaken stays false because these values come from an earlier run and
    // not from a fetch.
    cache->SetText("activated", R"({"BR_PlayerCount": 5, "RandomMap": 1})");
    AddService(std::nullopt, std::move(cache));
    AddController();
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(C::BattleRoyalePlayerCount, 5);
    EXPECT_TRUE(C::RandomMap);
    EXPECT_FALSE(C::ValueTaken);
}

TEST_F(RemoteConfigControllerTest, WithoutAServiceTheBuiltInValuesStay) {
    LogCapture warnings;
    RemoteConfigController* controller = AddController();
    scene.RunFrame(1.0f / 60.0f);
    // Without a service even the registered defaults are not applied: levelWinPoints keeps the
    // built-in 1,2,10000 and does not become 5,10,1000.
    EXPECT_FALSE(controller->IsSetUp());
    EXPECT_TRUE(C::ClassicModeOn);
    EXPECT_EQ(C::levelWinPoints, "1,2,10000");
    EXPECT_EQ(warnings.Count({"Remote config service is not available"}), 1);
}

// There is no fixture here, so no other scene is alive alongside these two. The first scene is
// gone before the second is made, and the changed statics must not carry over.
TEST(RemoteConfigControllerStaticsTest, ANewSceneStartsFromTheBuiltInValues) {
    {
        platform::Scene scene;
        C::ClassicModeOn = false;
        C::MapIDList = "9";
        C::ValueTaken = true;
    }
    platform::Scene scene;
    EXPECT_TRUE(C::ClassicModeOn);
    EXPECT_EQ(C::MapIDList, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    EXPECT_FALSE(C::ValueTaken);
}

TEST_F(RemoteConfigControllerTest, DisplayAllKeysListsTheServiceKeys) {
    Write(R"({"config_test_string": "x"})");
    AddService(FileSource());
    InfoLog log;
    RemoteConfigController* controller = AddController();
    RunUntilFetchHandled(log);
    controller->DisplayAllKeys();
    EXPECT_EQ(log.Count("Current Keys:"), 1);
    // BR_PlayerCount is not in the fetched text, so its line shows that keys with only a
    // registered default are listed too. config_test_string is expected twice below, once among
    // all keys and once under the prefix.
    EXPECT_EQ(log.Count("    BR_PlayerCount"), 1);
    EXPECT_EQ(log.Count("GetKeysByPrefix(\"config_test_s\"):"), 1);
    EXPECT_EQ(log.Count("    config_test_string"), 2);
}

}  // namespace
}  // namespace hopline
