/*
 * Checks that progress saved by map index is carried over to course ids, so that it follows its
 * course when the course list changes. Start stands for a new launch: static state is reset,
 * PlayerPrefs stays, and a course's map index is its place in the given list. After a complete
 * start, reading progress brings the old values over, while the old keys are left as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/StaticState.h"
#include "progression/CourseIds.h"
#include "progression/CourseKeyMigration.h"
#include "progression/MapRecordManager.h"
#include "progression/Values.h"
#include "progression/WorldRecordData.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;

// Progress of an older version, kept by map index: maps 0 and 2 completed, bests on both, last normal race on 2.
class ProgressByCourseTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::StaticState::ResetAll();
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::SetString("CompletedMapIDs", "_0_2");
        PlayerPrefs::SetString("MyRecords", R"({"mapData":[{"mapID":0,"time":30.0},{"mapID":2,"time":40.0}]})");
        PlayerPrefs::SetInt("LastBonusLevelID", 2);
    }
    void TearDown() override {
        platform::StaticState::ResetAll();
        PlayerPrefs::Use(nullptr);
    }

    // A new start of the game with these courses by map index ("" where a file did not load).
    static void Start(std::vector<std::string> ids, bool complete) {
        // Reset first and ids second, so that managers made afterwards work with the new list. The
        // move from the old keys waits for a start where complete is true.
        platform::StaticState::ResetAll();
        CourseIds::Set(std::move(ids), complete);
    }

    static void ExpectOldKeysUntouched() {
        EXPECT_EQ(PlayerPrefs::GetString("CompletedMapIDs"), "_0_2");
        EXPECT_EQ(PlayerPrefs::GetString("MyRecords"),
                  R"({"mapData":[{"mapID":0,"time":30.0},{"mapID":2,"time":40.0}]})");
        EXPECT_EQ(PlayerPrefs::GetInt("LastBonusLevelID", 0), 2);
    }
};

TEST_F(ProgressByCourseTest, OldProgressMovesToTheCourseIdsOnceWhenEveryCourseLoaded) {
    Start({"meadow", "canyon", "sky"}, true);
    // Index 0 is meadow and index 2 is sky, so "_0_2" becomes "meadow,sky" and the last bonus
    // level 2 becomes "sky".
    EXPECT_EQ(Values::GetCompletedMapIDs(), (std::vector<int>{0, 2}));
    EXPECT_FLOAT_EQ(MapRecordManager::Instance().MyRecords().GetTimeOfMap(2), 40.0f);
    EXPECT_EQ(Values::LastBonusLevelID(), 2);
    EXPECT_EQ(Values::CompletedCourses(), "meadow,sky");
    EXPECT_EQ(PlayerPrefs::GetString("LastBonusCourse"), "sky");
    ExpectOldKeysUntouched();

    // A course added in front of the others: every course keeps its own progress.
    Start({"new", "meadow", "canyon", "sky"}, true);
    // meadow is now map 1 and sky map 3. The old keys still say 0 and 2, and moving them again
    // would credit the new course at 0, so the move must not repeat.
    EXPECT_EQ(Values::GetCompletedMapIDs(), (std::vector<int>{1, 3}));
    EXPECT_FLOAT_EQ(MapRecordManager::Instance().MyRecords().GetTimeOfMap(3), 40.0f);
    EXPECT_EQ(MapRecordManager::Instance().MyRecords().GetTimeOfMap(0), 0.0f);
    EXPECT_EQ(Values::LastBonusLevelID(), 3);
}

TEST_F(ProgressByCourseTest, WithASkippedCourseNoOldIndexIsReadAndTheMoveWaitsForAFullStart) {
    Start({"", "canyon", "sky"}, false);
    EXPECT_TRUE(Values::GetCompletedMapIDs().empty());
    EXPECT_TRUE(MapRecordManager::Instance().MyRecords().mapData.empty());
    Values::AddCompletedMapID(1);
    LevelRecordData best;
    best.SaveTimeOfMap(1, 50.0f);
    MapRecordManager::Instance().SetMyRecords(best);
    EXPECT_EQ(Values::GetCompletedMapIDs(), (std::vector<int>{1}));
    // Map 0 has no id in this start, so its 20.0 is dropped; after the full start below, map 0
    // reads 30.0 from the old table.
    best.SaveTimeOfMap(0, 20.0f);
    MapRecordManager::Instance().SetMyRecords(best);
    EXPECT_EQ(MapRecordManager::Instance().MyRecords().GetTimeOfMap(0), 0.0f) << "the skipped course has no time";
    EXPECT_EQ(PlayerPrefs::GetInt(CourseKeyMigration::kDoneKey, 0), 0);
    ExpectOldKeysUntouched();

    // The broken file is mended: the old progress joins what was won meanwhile.
    Start({"meadow", "canyon", "sky"}, true);
    // canyon was won during the partial start and so comes first; meadow and sky are added after
    // it.
    EXPECT_EQ(Values::GetCompletedMapIDs(), (std::vector<int>{1, 0, 2}));
    const LevelRecordData& records = MapRecordManager::Instance().MyRecords();
    EXPECT_FLOAT_EQ(records.GetTimeOfMap(0), 30.0f);
    EXPECT_FLOAT_EQ(records.GetTimeOfMap(1), 50.0f);
    EXPECT_FLOAT_EQ(records.GetTimeOfMap(2), 40.0f);
}

TEST_F(ProgressByCourseTest, ABestOfACourseThisBuildLacksIsKeptForTheBuildThatHasIt) {
    Start({"meadow", "canyon", "sky"}, true);
    // The result is not needed: the read moves the old times to course ids while all three courses
    // are known.
    MapRecordManager::Instance().MyRecords();
    Start({"meadow"}, true);
    LevelRecordData best;
    best.SaveTimeOfMap(0, 25.0f);
    // The table passed in holds only meadow, yet saving it must not drop the 40.0 kept for sky.
    MapRecordManager::Instance().SetMyRecords(best);
    Start({"meadow", "canyon", "sky"}, true);
    const LevelRecordData& records = MapRecordManager::Instance().MyRecords();
    EXPECT_FLOAT_EQ(records.GetTimeOfMap(0), 25.0f);
    EXPECT_FLOAT_EQ(records.GetTimeOfMap(2), 40.0f);
}

TEST_F(ProgressByCourseTest, AWorldRecordFollowsItsCourseId) {
    platform::Result<WorldRecordData> table =
        WorldRecordData::Parse(R"({"worldRecordData":[{"course":"sky","worldRecord":44.5}]})");
    ASSERT_TRUE(table) << table.Error();
    Start({"meadow", "sky"}, false);
    // The course id is matched against the current list at lookup, so the same table gives sky at
    // index 1 here and at index 2 after the next start.
    EXPECT_FLOAT_EQ(table->GetWorldRecordDataOfMap(1), 44.5f);
    EXPECT_EQ(table->GetWorldRecordDataOfMap(0), 0.0f);
    Start({"", "canyon", "sky"}, false);
    EXPECT_FLOAT_EQ(table->GetWorldRecordDataOfMap(2), 44.5f);
}

}  // namespace
}  // namespace hopline
