/*
 * Tests the SQLite-backed key and value store against real files in a temporary directory. Values
 * are written through one store and read through another to prove they reached the disk, while raw
 * SQL and raw bytes produce states that the store's own setters would not. Damaged or foreign
 * databases have to be moved aside and replaced, and a location that can't be used has to leave a
 * working store in memory. The captured log is checked too, since many failures show only as a
 * default value and a warning.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/prefs/PrefsStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison. A file that can't be opened gives an empty
// string, not an error.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is flushed and closed at the end of the statement, so a store opened next
// sees all the bytes. Existing content is replaced.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Runs SQL on a database file of the test's own making, outside any store.
void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only, and the calling test carries on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class PrefsStoreTest : public ::testing::Test {
protected:
    test::TempDirectory dir;
    // Built from dir, so it has to stay declared after it: members are initialised in declaration
    // order.
    fs::path path = dir / "prefs.db";
    test::LogCapture log;
};

TEST_F(PrefsStoreTest, ValuesSurviveAReopen) {
    {
        PrefsStore store(path);
        EXPECT_FALSE(store.InMemory());
        store.SetInt("GameCount", 3);
        store.SetInt("GameCount", 4);
        // The lowest int checks that the range test on reading doesn't cut off its own limit.
        store.SetInt("lowest", INT_MIN);
        store.SetString("nickname", "Zoë");
        store.SetString("empty", "");
    }
    PrefsStore store(path);
    EXPECT_EQ(store.GetInt("GameCount", 0), 4);
    EXPECT_EQ(store.GetInt("lowest", 0), INT_MIN);
    EXPECT_EQ(store.GetString("nickname", "Player1"), "Zoë");
    EXPECT_TRUE(store.HasKey("empty"));
    // A stored empty text is a value, so the fallback must not replace it.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing", 200), 200);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PrefsStoreTest, EachSetIsCommittedAtOnce) {
    PrefsStore writer(path);
    writer.SetInt("PlayerGoldCount", 250);
    // A second connection sees the value while the first is still open: nothing waits for a flush.
    PrefsStore reader(path);
    EXPECT_EQ(reader.GetInt("PlayerGoldCount", 200), 250);
    // The SQLite header is 16 bytes long, the last being a zero byte, so the 15 readable ones are
    // compared.
    EXPECT_EQ(ReadBytes(path).substr(0, 15), "SQLite format 3");
}

TEST_F(PrefsStoreTest, AKeyHoldsOneKindAndTheOtherReadsAsTheDefault) {
    PrefsStore store(":memory:");
    store.SetString("k", "12");
    // Two different defaults show that each call returns its own argument, not a value remembered
    // from the first mismatch.
    EXPECT_EQ(store.GetInt("k", 5), 5);
    EXPECT_EQ(store.GetInt("k", 6), 6);
    EXPECT_EQ(log.Count({"'k'", "holds a text, not an integer"}), 1) << "warned once per key";
    // Setting the other kind replaces the row instead of adding a second one: the integer now
    // reads back, and the text "12" is gone.
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k", 5), 3);
    EXPECT_EQ(store.GetString("k", "d"), "d");
}

TEST_F(PrefsStoreTest, BrokenRowsReadAsTheDefault) {
    PrefsStore store(path);
    // The rows go in behind the setters' backs, each broken in its own way: 4000000000 is above
    // INT_MAX (2147483647), 1.5 is not an integer, a blob is stored as text, and 'float' is not a
    // type that GetInt accepts.
    ASSERT_EQ(sqlite3_exec(store.Database(),
                           "INSERT INTO prefs VALUES ('huge', 'int', 4000000000), ('real', 'int', 1.5), "
                           "('blob', 'text', x'00ff'), ('odd', 'float', 2)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(store.GetInt("huge", 1), 1);
    EXPECT_EQ(store.GetInt("real", 2), 2);
    EXPECT_EQ(store.GetString("blob", "b"), "b");
    EXPECT_EQ(store.GetInt("odd", 4), 4);
    EXPECT_EQ(log.Count({"broken row"}), 4);
}

TEST_F(PrefsStoreTest, AFailedWriteWarnsOncePerKeyAndKeepsGoing) {
    PrefsStore store(path);
    store.SetInt("a", 1);
    // With query_only on, SQLite refuses writes on this connection but still reads, so writes fail
    // while the file stays intact.
    sqlite3_exec(store.Database(), "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
    store.SetInt("a", 2);
    store.SetInt("a", 3);
    store.SetString("b", "x");
    EXPECT_EQ(log.Count({"cannot write key 'a'"}), 1);
    EXPECT_EQ(log.Count({"cannot write key 'b'"}), 1);
    // Neither 2 nor 3 was stored, so the last value that was written successfully is still there.
    EXPECT_EQ(store.GetInt("a", 0), 1);
    sqlite3_exec(store.Database(), "PRAGMA query_only = OFF", nullptr, nullptr, nullptr);
    // An earlier failure must not block the key: once writes are possible again, the next one goes
    // through.
    store.SetInt("a", 4);
    EXPECT_EQ(store.GetInt("a", 0), 4);
}

struct BadDatabase {
    const char* name;
    // Creates the unusable file at the given path before any store has opened it.
    std::function<void(const fs::path&)> make;
};

// Takes the fixture's directory and log and adds the parameter, so each kind of bad file runs
// through the same test.
class UnusableDatabaseTest : public PrefsStoreTest, public ::testing::WithParamInterface<BadDatabase> {};

TEST_P(UnusableDatabaseTest, IsMovedAsideKeptAndReplacedByAFreshStore) {
    GetParam().make(path);
    // Read before the store opens the path, as the baseline for the copy moved aside.
    std::string original = ReadBytes(path);
    fs::path aside = dir / "prefs.db.corrupt-1";
    {
        PrefsStore store(path);
        EXPECT_FALSE(store.InMemory());
        EXPECT_EQ(store.Location(), path.string());
        EXPECT_EQ(store.GetInt("GameCount", 0), 0);
        store.SetInt("GameCount", 9);
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of binary bytes.
    EXPECT_TRUE(ReadBytes(aside) == original) << "the file moved aside is kept byte for byte";
    EXPECT_EQ(log.Count({path.string(), aside.string()}), 1);
    PrefsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("GameCount", 0), 9);
    // The only line is the one about the move, so reopening the replacement found nothing wrong
    // with it.
    EXPECT_EQ(log.lines.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnusableDatabaseTest,
    ::testing::Values(
        BadDatabase{"Garbage", [](const fs::path& p) { WriteBytes(p, std::string(3000, '\x5a') + "not a database"); }},
        BadDatabase{"WrongColumns", [](const fs::path& p) { RunSql(p, "CREATE TABLE prefs (name TEXT, v INTEGER)"); }},
        BadDatabase{"SomeoneElsesDatabase", [](const fs::path& p) { RunSql(p, "CREATE TABLE songs (title TEXT)"); }},
        BadDatabase{"DamagedPage",
                    [](const fs::path& p) {
                        // The schema and columns are valid here, so the damage made below can be
                        // found only by checking the pages, not by looking at the table's
                        // definition.
                        RunSql(p,
                               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                               "INSERT INTO prefs VALUES ('GameCount', 'int', 5)");
                        std::string bytes = ReadBytes(p);
                        // Pages are 4096 bytes by default, so page 2 covers offsets 4096 to 8191.
                        // A shorter file would have no whole second page to damage.
                        ASSERT_GE(bytes.size(), 8192u);
                        // Page 2 holds the table; a b-tree page whose header is garbage fails the check.
                        bytes.replace(4096, 16, std::string(16, '\xff'));
                        WriteBytes(p, bytes);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, EachMoveAsideTakesTheNextFreeNameAndCarriesItsSideFiles) {
    WriteBytes(path, "first garbage");
    WriteBytes(dir / "prefs.db-wal", "its log");
    { PrefsStore store(path); }
    // Only a side file uses number 2, yet that number counts as taken. Moving the next database to
    // corrupt-2 would pair it with a shared-memory file that isn't its own, so it goes to
    // corrupt-3.
    WriteBytes(dir / "prefs.db.corrupt-2-shm", "someone's file");
    WriteBytes(path, "second garbage");
    { PrefsStore store(path); }
    EXPECT_EQ(ReadBytes(dir / "prefs.db.corrupt-1"), "first garbage");
    EXPECT_EQ(ReadBytes(dir / "prefs.db.corrupt-1-wal"), "its log");
    EXPECT_EQ(ReadBytes(dir / "prefs.db.corrupt-2-shm"), "someone's file");
    EXPECT_EQ(ReadBytes(dir / "prefs.db.corrupt-3"), "second garbage");
    EXPECT_EQ(log.Count({"moved it to"}), 2);
}

TEST_F(PrefsStoreTest, ADatabaseThatCannotBeCreatedFallsBackToMemory) {
    // SQLite creates a missing file but not a missing directory, so the open fails.
    fs::path nowhere = dir / "missing" / "prefs.db";
    PrefsStore store(nowhere);
    EXPECT_TRUE(store.InMemory());
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a", 0), 1);
    EXPECT_EQ(log.Count({"cannot create database", nowhere.string()}), 1);
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

TEST_F(PrefsStoreTest, AnotherTableSharesTheDatabase) {
    {
        PrefsStore store(path);
        // Both tables use the key "GameCount" below, which shows that their rows don't mix
        // although they share one connection and file.
        auto remote = store.OpenTable("remote_config");
        ASSERT_TRUE(remote) << remote.Error();
        (*remote)->SetText("GameCount", "from the other table");
        store.SetInt("GameCount", 2);
    }
    PrefsStore store(path);
    auto remote = store.OpenTable("remote_config");
    ASSERT_TRUE(remote) << remote.Error();
    EXPECT_EQ((*remote)->GetText("GameCount", ""), "from the other table");
    EXPECT_EQ(store.GetInt("GameCount", 0), 2);
    // SQL can't bind a table name as a parameter, so it has to be part of the statement text. A
    // name with spaces and a semicolon is refused.
    EXPECT_FALSE(store.OpenTable("bad name; DROP TABLE prefs"));
    // An existing table with other columns is refused as well.
    sqlite3_exec(store.Database(), "CREATE TABLE other (a)", nullptr, nullptr, nullptr);
    EXPECT_FALSE(store.OpenTable("other"));
}

}  // namespace
}  // namespace hopline::platform
