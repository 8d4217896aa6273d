/*
 * Checks the typed accessors of Values against the preference store beneath them. The tests write
 * on one side and read on the other, with keys spelled out as text, so a renamed key fails here
 * before it loses a player's saved progress. Each ValuesTest case starts with an empty in-memory
 * store.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "progression/PlayerPrefKeys.h"
#include "progression/Values.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;

class ValuesTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::OpenInMemory(); }
    void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(ValuesTest, AFreshInstallationHasPlayedNothing) {
    EXPECT_EQ(Values::GameCount(), 0);
    EXPECT_EQ(Values::CompletedMapIDs(), "");
    EXPECT_TRUE(Values::GetCompletedMapIDs().empty());
    EXPECT_FALSE(Values::OldUserCompletedMapIDsOperationFinished());
}

TEST_F(ValuesTest, AccessorsReadAndWriteTheStoreUnderTheirKeys) {
    Values::SetGameCount(12);
    Values::SetCompletedMapIDs("_0_1_14");
    Values::SetOldUserCompletedMapIDsOperationFinished(true);
    EXPECT_EQ(PlayerPrefs::GetInt("GameCount", 0), 12);
    EXPECT_EQ(PlayerPrefs::GetString("CompletedMapIDs"), "_0_1_14");
    EXPECT_EQ(PlayerPrefs::GetInt("OldUserCompletedMapIDsOperationFinished", 0), 1);

    // No copy is kept: a write made behind the accessor's back is what the next read sees.
    PlayerPrefs::SetInt("GameCount", 13);
    EXPECT_EQ(Values::GameCount(), 13);
    Values::SetOldUserCompletedMapIDsOperationFinished(false);
    // The default of 7 tells a stored 0 from a missing key: false has to be written, not erased.
    EXPECT_EQ(PlayerPrefs::GetInt("OldUserCompletedMapIDsOperationFinished", 7), 0);
}

TEST_F(ValuesTest, OnlyAStoredOneIsTrue) {
    for (int stored : {0, 2, -1}) {
        PlayerPrefs::SetInt("OldUserCompletedMapIDsOperationFinished", stored);
        EXPECT_FALSE(Values::OldUserCompletedMapIDsOperationFinished()) << stored;
    }
    PlayerPrefs::SetInt("OldUserCompletedMapIDsOperationFinished", 1);
    EXPECT_TRUE(Values::OldUserCompletedMapIDsOperationFinished());
}

TEST_F(ValuesTest, CompletedMapIDsKeepEveryDecimalPieceInOrder) {
    struct Case {
        const char* stored;
        std::vector<int> ids;
    };
    // Pieces are split at underscores; empty ones vanish and repeats stay. A minus sign is
    // accepted, but a plus sign, a leading space or trailing letters rule a piece out. A number
    // too large for an int is dropped without harming its neighbours, while 2147483647 still fits.
    for (const Case& c : {Case{"_3__x_5", {3, 5}}, Case{"_0_1_14", {0, 1, 14}}, Case{"", {}}, Case{"___", {}},
                          Case{"7", {7}}, Case{"_2_2_", {2, 2}}, Case{"_1x_ 4_+6_-3", {-3}},
                          Case{"_99999999999_8", {8}}, Case{"_2147483647", {2147483647}}}) {
        Values::SetCompletedMapIDs(c.stored);
        EXPECT_EQ(Values::GetCompletedMapIDs(), c.ids) << '"' << c.stored << '"';
    }
}

// The constant and its text differ. Making them match would leave the gold of existing players
// under a key nobody reads.
TEST(PlayerPrefKeys, GoldKeepsItsStoredKey) { EXPECT_EQ(PlayerPrefKeys::GoldCount, "PlayerGoldCount"); }

}  // namespace
}  // namespace hopline
