/*
 * Takes the remote configuration service through fetching, activating and caching, with files and
 * a loopback web server as sources. FetchAsync starts a fetch, DispatchCompleted finishes its task
 * on the calling thread, and ActivateFetched then puts the fetched values in force above the
 * defaults. Tests therefore pump the service with RunUntilDone before they look at a result. The
 * failure cases check that the values in force survive, and the last test covers where the source
 * setting comes from.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/services/LoopbackServer.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/RemoteConfigSource.h"
#include "platform/services/SystemClock.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

using test::LogCapture;
using test::LoopbackServer;
using test::TempDirectory;

// Plays the main loop until the task is done; a fetch that never ends fails the test instead of hanging it.
void RunUntilDone(RemoteConfigService& service, const FetchTask& task) {
    // At most 10000 passes with a sleep of 1 ms each, so a stuck fetch gives up after roughly ten
    // seconds or a little more.
    for (int i = 0; i < 10000 && !task.IsDone(); ++i) {
        service.DispatchCompleted();
        if (!task.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(task.IsDone());
}

std::string FileUrl(const std::filesystem::path& path) { return "file://" + path.string(); }

// The temporary stream closes at the end of the statement, so the text is in the file before a
// fetch can read it. An existing file is replaced.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // Sets only the source. No cache table is given here, so tests that need one add it
    // themselves.
    RemoteConfigSettings Settings(std::optional<std::string> source) {
        RemoteConfigSettings settings;
        settings.source = std::move(source);
        return settings;
    }

    Scene scene;  // for a clean clock and log state
    TempDirectory dir;
};

TEST_F(RemoteConfigServiceTest, DefaultsAnswerUntilAFetchIsActivated) {
    Write(dir / "rc.json", R"({"BR_PlayerCount": 6, "Extra": "x"})");
    RemoteConfigService service(Settings(FileUrl(dir / "rc.json")));
    service.SetDefaults({{"BR_PlayerCount", 4}, {"MapIDList", "1,2"}});
    EXPECT_EQ(service.GetValue("BR_PlayerCount").AsInt64(), 4);
    EXPECT_FALSE(service.GetValue("Unknown").HasValue());

    auto task = service.FetchAsync();
    // Still pending however fast the file was read, because nothing has called DispatchCompleted
    // yet.
    EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Pending);
    RunUntilDone(service, *task);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Success);
    // Fetched is not yet in force.
    EXPECT_EQ(service.GetValue("BR_PlayerCount").AsInt64(), 4);

    // The first call puts the fetched values in force; the second finds nothing new and answers
    // false.
    EXPECT_TRUE(service.ActivateFetched());
    EXPECT_FALSE(service.ActivateFetched());
    EXPECT_EQ(service.GetValue("BR_PlayerCount").AsInt64(), 6);
    EXPECT_EQ(service.GetValue("MapIDList").AsText(), "1,2");
    // Keys joins both layers in sorted order and names each key once: Extra exists only in the
    // fetched file, MapIDList only in the defaults.
    EXPECT_EQ(service.Keys(), (std::vector<std::string>{"BR_PlayerCount", "Extra", "MapIDList"}));
    EXPECT_EQ(service.GetKeysByPrefix("BR_"), (std::vector<std::string>{"BR_PlayerCount"}));
}

TEST_F(RemoteConfigServiceTest, FetchesOverHttpFromALoopbackServer) {
    DateTime now = *DateTime::FromParts(2026, 3, 4, 5, 6, 7);
    SystemClock::SetOverride([now] { return now; });
    LoopbackServer server(LoopbackServer::Http(200, R"({"ClassicModeOn": 1, "MapIDList": "3,1,2"})"));
    RemoteConfigService service(Settings(server.Url()));
    auto task = service.FetchAsync();
    RunUntilDone(service, *task);
    ASSERT_TRUE(task->IsCompleted()) << task->Error();
    EXPECT_TRUE(server.Request().starts_with("GET /rc.json HTTP/1.1"));
    // The fetch time comes from SystemClock, so the fixed time can be compared exactly.
    EXPECT_EQ(service.Info().fetchTime, now);
    service.ActivateFetched();
    EXPECT_EQ(service.GetValue("ClassicModeOn").AsInt64(), 1);
    EXPECT_EQ(service.GetValue("MapIDList").AsText(), "3,1,2");
}

TEST_F(RemoteConfigServiceTest, FailedFetchesKeepTheValuesInForce) {
    Write(dir / "bad.json", R"({"BR_PlayerCount": 6,)");
    Write(dir / "list.json", "[1, 2]");
    LoopbackServer server(LoopbackServer::Http(500, "oops"));
    // A pipe would block the fetch, and the exit that waits for it, for ever.
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    // One source for each way to fail: cut-off JSON, JSON that is not an object, a missing file, a
    // pipe, an HTTP error and an unsupported scheme. The server answers one request only, so its
    // address may appear just once.
    const std::string sources[] = {FileUrl(dir / "bad.json"),
                                   FileUrl(dir / "list.json"),
                                   FileUrl(dir / "missing.json"),
                                   FileUrl(dir / "pipe.json"),
                                   server.Url(),
                                   "ftp://example.invalid/rc.json"};
    for (const std::string& source : sources) {
        // A new capture for each source keeps the count of one failure message per fetch.
        LogCapture log;
        RemoteConfigService service(Settings(source));
        service.SetDefaults({{"BR_PlayerCount", 4}});
        auto task = service.FetchAsync();
        RunUntilDone(service, *task);
        EXPECT_TRUE(task->IsFaulted()) << source;
        EXPECT_FALSE(task->Error().empty());
        EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_FALSE(service.ActivateFetched());
        EXPECT_EQ(service.GetValue("BR_PlayerCount").AsInt64(), 4);
        EXPECT_EQ(log.Count({"Remote config fetch failed"}), 1) << source;
    }
}

TEST_F(RemoteConfigServiceTest, AKeyOfNoUsableKindKeepsTheValueInForce) {
    Write(dir / "rc.json", R"({"BR_PlayerCount": 6, "MapIDList": "1,2"})");
    RemoteConfigService service(Settings(FileUrl(dir / "rc.json")));
    service.SetDefaults({{"BR_PlayerCount", 4}, {"RandomMap", 0}});
    auto first = service.FetchAsync();
    RunUntilDone(service, *first);
    service.ActivateFetched();
    // The array and the null are of no usable kind, while MapIDList is good. The fetch as a whole
    // must still succeed and replace just that one.
    Write(dir / "rc.json", R"({"BR_PlayerCount": [7], "MapIDList": "2", "RandomMap": null})");
    LogCapture log;
    auto second = service.FetchAsync();
    RunUntilDone(service, *second);
    EXPECT_TRUE(second->IsCompleted());
    service.ActivateFetched();
    // 6 comes from the first activation, not from the default 4: a skipped key falls back to the
    // value last in force. RandomMap was never fetched in a usable form, so its default 0 stays.
    EXPECT_EQ(service.GetValue("BR_PlayerCount").AsInt64(), 6);
    EXPECT_EQ(service.GetValue("MapIDList").AsText(), "2");
    EXPECT_EQ(service.GetValue("RandomMap").AsInt64(), 0);
    EXPECT_EQ(log.Count({"\"BR_PlayerCount\" skipped"}), 1);
    EXPECT_EQ(log.Count({"\"RandomMap\" skipped"}), 1);
}

TEST_F(RemoteConfigServiceTest, AnAnswerNestedTooDeepFailsTheFetchAndASkippedValueIsShownCut) {
    // 200000 nested arrays, far past the limit of 64 levels.
    const std::string deep =
        R"({"BR_PlayerCount": 6, "Deep": )" + std::string(200000, '[') + std::string(200000, ']') + "}";
    std::string wide = R"({"BR_PlayerCount": 6, "Wide": [)";
    // About 30000 characters on a single level: acceptable as JSON, but far too long to be logged
    // in full.
    for (int i = 0; i < 5000; ++i) wide += "12345,";
    wide += "0]}";
    struct Case {
        std::string answer;
        bool fetched;
        const char* logged;
    };
    // Depth spoils the whole answer, so the default 4 stays. The wide array costs only its own
    // key, so the 6 beside it is taken.
    for (const Case& c : {Case{deep, false, "nested deeper than 64 levels"}, Case{wide, true, "\"Wide\" skipped"}}) {
        Write(dir / "rc.json", c.answer);
        LogCapture log;
        RemoteConfigService service(Settings(FileUrl(dir / "rc.json")));
        service.SetDefaults({{"BR_PlayerCount", 4}});
        auto task = service.FetchAsync();
        RunUntilDone(service, *task);
        EXPECT_EQ(task->IsCompleted(), c.fetched);
        service.ActivateFetched();
        EXPECT_EQ(service.GetValue("BR_PlayerCount").AsInt64(), c.fetched ? 6 : 4);
        ASSERT_EQ(log.Count({c.logged}), 1);
        // Holds for both cases: neither the parse error nor the skip message may carry the whole
        // value into the log.
        for (const std::string& line : log.lines) EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
    }
}

// A JSON answer of exactly `bytes` bytes.
std::string AnswerOfSize(std::size_t bytes) {
    const std::string head = R"({"BR_PlayerCount": 6, "Pad": ")";
    // The 2 stands for the closing quote and brace. The size asked for must be at least the head
    // plus 2, as the unsigned subtraction would wrap below that.
    return head + std::string(bytes - head.size() - 2, 'x') + "\"}";
}

TEST_F(RemoteConfigServiceTest, AnAnswerPastOneMebibyteFailsTheFetchWhileItArrives) {
    const std::size_t cap = RemoteConfigService::kMaxAnswerBytes;
    ASSERT_EQ(cap, 1024u * 1024u);
    // The limit is inclusive: an answer of exactly 1048576 bytes is accepted, and one byte more is
    // refused.
    Write(dir / "big.json", AnswerOfSize(cap + 1));
    Write(dir / "fits.json", AnswerOfSize(cap));
    // This answer announces its size in Content-Length, one byte over the limit.
    LoopbackServer sized(LoopbackServer::Http(200, AnswerOfSize(cap + 1)));
    // Without a length the answer can only be caught as it comes in.
    LoopbackServer unsized("HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + AnswerOfSize(4 * cap));
    struct Case {
        std::string source;
        bool fetched;
    };
    // Each server address is used by one case only, because a server answers a single request.
    for (const Case& c : {Case{FileUrl(dir / "big.json"), false}, Case{sized.Url(), false}, Case{unsized.Url(), false},
                          Case{FileUrl(dir / "fits.json"), true}}) {
        SCOPED_TRACE(c.source);
        LogCapture log;
        RemoteConfigService service(Settings(c.source));
        service.SetDefaults({{"BR_PlayerCount", 4}});
        auto task = service.FetchAsync();
        RunUntilDone(service, *task);
        EXPECT_EQ(task->IsCompleted(), c.fetched) << task->Error();
        service.ActivateFetched();
        EXPECT_EQ(service.GetValue("BR_PlayerCount").AsInt64(), c.fetched ? 6 : 4);
        EXPECT_EQ(log.Count({"Remote config fetch failed", "larger than 1048576 bytes"}), c.fetched ? 0 : 1);
    }
}

TEST_F(RemoteConfigServiceTest, NoSourceIsAnOrdinaryFailedFetchThatFinishesOnTheMainLoop) {
    LogCapture log;
    RemoteConfigService service(Settings(std::nullopt));
    auto task = service.FetchAsync();
    // Even with nothing to fetch, the task does not finish inside FetchAsync, so callers see the
    // same order as with a real fetch. A single dispatch then completes it.
    EXPECT_FALSE(task->IsDone());
    service.DispatchCompleted();
    EXPECT_TRUE(task->IsFaulted());
    EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Error);
    // A missing source fails the task without a log line, unlike the failed fetches from a
    // configured source.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(RemoteConfigServiceTest, A429ThrottlesUntilItsRetryAfter) {
    DateTime now = *DateTime::FromParts(2026, 3, 4, 5, 6, 7);
    // Captured by reference, so changing the local variable below moves the clock.
    SystemClock::SetOverride([&now] { return now; });
    // The extra header brings its own line end, since Http puts the blank line straight after it.
    LoopbackServer server(LoopbackServer::Http(429, "{}", "Retry-After: 120\r\n"));
    RemoteConfigService service(Settings(server.Url()));
    auto first = service.FetchAsync();
    RunUntilDone(service, *first);
    EXPECT_TRUE(first->IsFaulted());
    EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The 120 seconds of Retry-After count from the clock's current time. The second fetch comes
    // 119 seconds later, one second before the window ends.
    EXPECT_EQ(service.Info().throttledEndTime, now.AddSeconds(120));

    // The server answers only once: a second fetch inside the window never reaches it.
    now = now.AddSeconds(119);
    auto second = service.FetchAsync();
    RunUntilDone(service, *second);
    EXPECT_TRUE(second->IsFaulted());
    EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
}

TEST_F(RemoteConfigServiceTest, ContinuationsRunOnlyFromTheMainLoop) {
    LoopbackServer server(LoopbackServer::Http(200, R"({"a": 1})"));
    RemoteConfigService service(Settings(server.Url()));
    auto task = service.FetchAsync();
    std::thread::id ranOn;
    // Attached while the task is unfinished, so it is kept until the dispatch and records which
    // thread ran it.
    task->ContinueWith([&](const FetchTask&) { ranOn = std::this_thread::get_id(); });
    // Long enough for the answer to arrive: it waits for the main loop all the same.
    for (int i = 0; i < 200 && !server.Answered(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The server counts as done once it has sent; the client gets a moment more to take the answer
    // in.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(task->IsDone());
    RunUntilDone(service, *task);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    bool lateRan = false;
    // On a finished task the continuation runs within this call, with no further dispatch needed.
    task->ContinueWith([&](const FetchTask&) { lateRan = true; });
    EXPECT_TRUE(lateRan);
}

TEST_F(RemoteConfigServiceTest, ActivatedValuesAreKeptBetweenRunsInTheirOwnTable) {
    Write(dir / "rc.json", R"({"AIMaxValue": 70, "LevelInfo": ""})");
    {
        // The inner block destroys the service and then the store, so the second half can find
        // only what reached the database file.
        PrefsStore store(dir / "prefs.db");
        RemoteConfigSettings settings = Settings(FileUrl(dir / "rc.json"));
        settings.cache = std::move(*store.OpenTable(RemoteConfigSource::kCacheTable));
        RemoteConfigService service(std::move(settings));
        auto task = service.FetchAsync();
        RunUntilDone(service, *task);
        service.ActivateFetched();
    }
    PrefsStore store(dir / "prefs.db");
    // The cached key does not show up among the ordinary preferences, so it cannot collide with
    // one of the same name.
    EXPECT_FALSE(store.HasKey("AIMaxValue"));
    // Without a source and without a fetch, the cache is the only place the earlier values can
    // come from.
    RemoteConfigSettings settings = Settings(std::nullopt);
    settings.cache = std::move(*store.OpenTable(RemoteConfigSource::kCacheTable));
    RemoteConfigService service(std::move(settings));
    service.SetDefaults({{"AIMaxValue", 90}, {"LevelInfo", "x"}});
    // The cached 70 wins over the default 90, although the defaults were set after the service was
    // built.
    EXPECT_EQ(service.GetValue("AIMaxValue").AsInt64(), 70);
    EXPECT_EQ(service.GetValue("LevelInfo").AsText(), "");
}

TEST_F(RemoteConfigServiceTest, ABrokenCacheIsKeptAsideAndTheDefaultsHold) {
    PrefsStore store(dir / "prefs.db");
    auto table = std::move(*store.OpenTable(RemoteConfigSource::kCacheTable));
    // Damages the entry before the service is given the table, so it meets the bad text on its
    // first read.
    table->SetText("activated", "{not json");
    // Taken before the table is moved into the settings. The service owns the table from then on,
    // so this pointer may be used only while the service lives.
    KeyValueTable* raw = table.get();
    LogCapture log;
    RemoteConfigSettings settings = Settings(std::nullopt);
    settings.cache = std::move(table);
    RemoteConfigService service(std::move(settings));
    service.SetDefaults({{"AIMaxValue", 90}});
    EXPECT_EQ(service.GetValue("AIMaxValue").AsInt64(), 90);
    // The unreadable text is moved under another key instead of being lost, and the defaults
    // answer as if there were no cache.
    EXPECT_EQ(raw->GetText("activated.broken", ""), "{not json");
    EXPECT_EQ(log.Count({"Remote config cache is unreadable"}), 1);
}

TEST_F(RemoteConfigServiceTest, ARunningFetchEndsCanceledWhenTheServiceGoes) {
    // Without a response the server holds the connection open, so the fetch is certain to be
    // running still when the service is destroyed.
    LoopbackServer server(std::nullopt);
    // Declared outside the block and shared, so the task can be examined after its service has
    // gone.
    std::shared_ptr<FetchTask> task;
    {
        RemoteConfigService service(Settings(server.Url()));
        task = service.FetchAsync();
    }
    // No dispatch happens in this test: the destructor itself has to stop the fetch and settle the
    // task.
    EXPECT_TRUE(task->IsCanceled());
}

TEST(RemoteConfigSourceTest, CommandLineThenDataDirectorySetting) {
    TempDirectory dir;
    // A data directory without a setting file gives no source, just like having no directory at
    // all.
    EXPECT_EQ(RemoteConfigSource::Resolve(std::nullopt, dir.Path()), std::nullopt);
    EXPECT_EQ(RemoteConfigSource::Resolve(std::nullopt, std::nullopt), std::nullopt);
    // Only the first line counts, and the spaces around it are trimmed.
    Write(dir / RemoteConfigSource::kSettingFile, "  https://example.org/rc.json \nignored\n");
    EXPECT_EQ(RemoteConfigSource::Resolve(std::nullopt, dir.Path()), "https://example.org/rc.json");
    // A source from the command line wins even though the setting file holds another.
    EXPECT_EQ(RemoteConfigSource::Resolve("file:///tmp/rc.json", dir.Path()), "file:///tmp/rc.json");
    // A blank first line means no source.
    Write(dir / RemoteConfigSource::kSettingFile, "\n");
    EXPECT_EQ(RemoteConfigSource::Resolve(std::nullopt, dir.Path()), std::nullopt);
}

}  // namespace
}  // namespace hopline::platform
