/*
 * Exercises the static preference calls, which pass each read and write to one current store
 * shared by the whole process. The tests swap that store for none, a borrowed one, an in-memory
 * one or a database file, and check where values end up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The current store is process-wide state, so it is dropped after each test to keep its values
    // out of the next one.
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    test::TempDirectory dir;
    test::LogCapture log;
};

TEST_F(PlayerPrefsTest, WorksWithNoStoreChosen) {
    PlayerPrefs::Use(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("GameCount", 7), 7);
    PlayerPrefs::SetInt("GameCount", 1);
    PlayerPrefs::SetString("nickname", "Ada");
    EXPECT_EQ(PlayerPrefs::GetInt("GameCount", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("nickname"), "Ada");
    EXPECT_TRUE(PlayerPrefs::Store().InMemory());
}

TEST_F(PlayerPrefsTest, ForwardsToTheStoreInUse) {
    PrefsStore mine(":memory:");
    mine.SetInt("CurrentSeason", 4);
    PlayerPrefs::Use(&mine);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentSeason", 1), 4);
    PlayerPrefs::SetString("lastDailyBonusDay", "2024-05-01");
    EXPECT_EQ(mine.GetString("lastDailyBonusDay"), "2024-05-01");
    EXPECT_TRUE(PlayerPrefs::HasKey("lastDailyBonusDay"));

    // This also replaces the pointer to the local store before that store is destroyed at the end
    // of the body.
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentSeason"));
}

TEST_F(PlayerPrefsTest, OpensItsDatabaseInTheDataDirectory) {
    PlayerPrefs::OpenInDataDirectory(dir.Path());
    PlayerPrefs::SetInt("PlayerGoldCount", 260);
    // Leaving the store and opening the file by its path means 260 has to come from disk; lost
    // data would read as the default 200.
    PlayerPrefs::Use(nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
    PlayerPrefs::Open(dir / "prefs.db");
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerGoldCount", 200), 260);
}

TEST_F(PlayerPrefsTest, KeepsValuesInMemoryWithoutADataDirectory) {
    // A plain file stands where a parent directory would be needed, so creating "hopline" beneath
    // it has to fail.
    std::ofstream(dir / "a-file") << "x";
    PlayerPrefs::OpenInDataDirectory(dir / "a-file" / "hopline");
    EXPECT_TRUE(PlayerPrefs::Store().InMemory());
    PlayerPrefs::SetInt("GameCount", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("GameCount", 0), 2);
    EXPECT_EQ(log.Count({"Data directory", "a-file"}), 1);
}

}  // namespace
}  // namespace hopline::platform
