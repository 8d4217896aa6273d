/*
 * Checks personal best times, from the race timer through to the stored JSON, and the world record
 * table they are compared with. A race is StartTimer, then scene frames in which GameManager moves
 * the timer, then EndTimer, which keeps the time only for a won race outside bonus mode that is
 * the first or the fastest on its map. The manager reads its table from PlayerPrefs once it is
 * made anew, so tests call StaticState::ResetAll to see what a new run would load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "core/GameManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StaticState.h"
#include "progression/MapRecordManager.h"
#include "progression/WorldRecordData.h"
#include "support/LogCapture.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;

class MapRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        // The race manager moves the timer on every frame.
        game = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    // A timed race of the given length on a map.
    void Race(int map, float seconds, bool isWin) {
        MapRecordManager& records = MapRecordManager::Instance();
        records.StartTimer();
        // Each frame adds 0.1 s, so 2.0 seconds is 20 frames. Rounding keeps a product just below
        // a whole number from losing a frame. The summed floats still drift a little, hence the
        // 0.01 tolerance where times are compared.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 10)); ++frame) scene.RunFrame(0.1f);
        records.EndTimer(map, isWin);
    }

    platform::Scene scene;
    GameManager* game = nullptr;
};

TEST_F(MapRecordTest, TheFirstTimeStandsUntilAFasterOne) {
    Race(2, 30.0f, true);
    EXPECT_NEAR(MapRecordManager::Instance().MyRecords().GetTimeOfMap(2), 30.0f, 0.01f);
    Race(2, 35.0f, true);
    EXPECT_NEAR(MapRecordManager::Instance().MyRecords().GetTimeOfMap(2), 30.0f, 0.01f);
    Race(2, 25.0f, true);
    EXPECT_NEAR(MapRecordManager::Instance().MyRecords().GetTimeOfMap(2), 25.0f, 0.01f);
    // A map without an entry reads as 0, and the faster time replaced the entry of map 2 instead
    // of adding a second one.
    EXPECT_EQ(MapRecordManager::Instance().MyRecords().GetTimeOfMap(0), 0.0f);
    EXPECT_EQ(MapRecordManager::Instance().MyRecords().mapData.size(), 1u);
}

TEST_F(MapRecordTest, TheTimerRunsOnFrameTimeAndStopsAtAnElimination) {
    std::vector<float> seen;
    MapRecordManager::OnTimeChanged.Subscribe([&](float t) { seen.push_back(t); });
    Race(1, 2.0f, false);
    EXPECT_FALSE(MapRecordManager::Instance().timerActive);
    EXPECT_NEAR(MapRecordManager::Instance().timer, 2.0f, 0.01f);
    // One notification per frame: 20 for two seconds, and none for the five frames run after
    // EndTimer.
    EXPECT_EQ(seen.size(), 20u);
    scene.RunFrames(5, 0.1f);
    EXPECT_EQ(seen.size(), 20u);
    // An elimination stores nothing.
    EXPECT_EQ(MapRecordManager::Instance().MyRecords().GetTimeOfMap(1), 0.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey(MapRecordManager::kMyRecordsKey));
}

TEST_F(MapRecordTest, ABonusRaceStoresNothing) {
    game->isBonusMode = true;
    // The race is won and there is no earlier time, so bonus mode alone keeps it from being
    // stored.
    Race(0, 10.0f, true);
    EXPECT_EQ(MapRecordManager::Instance().MyRecords().GetTimeOfMap(0), 0.0f);
}

TEST_F(MapRecordTest, TheTableIsStoredAsJsonAndReadBackInANewRun) {
    LevelRecordData records;
    records.SaveTimeOfMap(4, 41.5f);
    records.SaveTimeOfMap(0, 38.25f);
    MapRecordManager::Instance().SetMyRecords(records);
    // Entries keep the order in which they were saved, not map order. Both times are exact in
    // binary, so the text can be compared literally.
    EXPECT_EQ(PlayerPrefs::GetString("MyRecords"), R"({"mapData":[{"mapID":4,"time":41.5},{"mapID":0,"time":38.25}]})");
    platform::StaticState::ResetAll();  // a new run: the manager is made again and reads the store
    const LevelRecordData& loaded = MapRecordManager::Instance().MyRecords();
    ASSERT_EQ(loaded.mapData.size(), 2u);
    EXPECT_EQ(loaded.mapData[0].mapID, 4);
    EXPECT_FLOAT_EQ(loaded.GetTimeOfMap(0), 38.25f);
}

TEST_F(MapRecordTest, AnUnreadableStoredTableIsKeptAsideAndNotOverwritten) {
    // Four ways to fail: text cut short, an id given as a string, an id far beyond int, and a time
    // above the float limit of about 3.4e38.
    for (const char* broken :
         {"{\"mapData\":[{\"mapID\":1,\"time\":3", R"({"mapData":[{"mapID":"one","time":3}]})",
          R"({"mapData":[{"mapID":4.4e108,"time":3}]})", R"({"mapData":[{"mapID":1,"time":5e44}]})"}) {
        // Drops the manager made in the previous round, so that the next Instance() reads the new
        // broken text.
        platform::StaticState::ResetAll();
        PlayerPrefs::SetString("MyRecords", broken);
        test::LogCapture warnings;
        EXPECT_TRUE(MapRecordManager::Instance().MyRecords().mapData.empty());
        EXPECT_EQ(warnings.Count({"MyRecordsBackup"}), 1) << broken;
        // Nothing is written until the player sets a time.
        EXPECT_EQ(PlayerPrefs::GetString("MyRecords"), broken);
        Race(3, 20.0f, true);
        EXPECT_NE(PlayerPrefs::GetString("MyRecords"), broken);
    }
    // Each broken text keeps its own copy.
    EXPECT_EQ(PlayerPrefs::GetString("MyRecordsBackup"), "{\"mapData\":[{\"mapID\":1,\"time\":3");
    EXPECT_EQ(PlayerPrefs::GetString("MyRecordsBackup2"), R"({"mapData":[{"mapID":"one","time":3}]})");
    EXPECT_EQ(PlayerPrefs::GetString("MyRecordsBackup3"), R"({"mapData":[{"mapID":4.4e108,"time":3}]})");
    EXPECT_EQ(PlayerPrefs::GetString("MyRecordsBackup4"), R"({"mapData":[{"mapID":1,"time":5e44}]})");
}

TEST_F(MapRecordTest, AnEmptyStoredTextIsAnEmptyTable) {
    PlayerPrefs::SetString("MyRecords", "");
    test::LogCapture warnings;
    EXPECT_TRUE(MapRecordManager::Instance().MyRecords().mapData.empty());
    EXPECT_TRUE(warnings.lines.empty());
}

TEST(WorldRecordDataTest, PercentageOfPersonalRecord) {
    WorldRecordData table;
    table.worldRecordData = {{1, 40.0f}, {3, 50.0f}};
    // The arguments are zero-based map indexes while the ids in the table start at 1: index 0
    // finds id 1, index 2 finds id 3, and index 1 finds nothing and gives 0.
    EXPECT_FLOAT_EQ(table.GetWorldRecordDataOfMap(0), 40.0f);
    EXPECT_FLOAT_EQ(table.GetWorldRecordDataOfMap(2), 50.0f);
    EXPECT_EQ(table.GetWorldRecordDataOfMap(1), 0.0f);
    EXPECT_NEAR(table.GetPercentageOfPersonalRecord(0, 40.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(table.GetPercentageOfPersonalRecord(0, 80.0f), 68.13f, 0.01f);
    // A time faster than the record gives a negative value. Zero has three causes: a time equal to
    // the record, no personal time, or a map without a record.
    EXPECT_LT(table.GetPercentageOfPersonalRecord(2, 45.0f), 0.0f);
    EXPECT_EQ(table.GetPercentageOfPersonalRecord(0, 0.0f), 0.0f);
    EXPECT_EQ(table.GetPercentageOfPersonalRecord(1, 40.0f), 0.0f);
}

TEST(WorldRecordDataTest, TheShippedTableHasOneRecordPerShippedCourseById) {
    platform::Result<WorldRecordData> table =
        WorldRecordData::Load(std::filesystem::path(HOPLINE_SOURCE_DIR) / "data" / "world_records.json");
    ASSERT_TRUE(table) << table.Error();
    std::set<std::string> courses;
    for (const MapWorldRecordData& entry : table->worldRecordData) courses.insert(entry.course);
    std::set<std::string> shipped;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(HOPLINE_SOURCE_DIR) / "data" / "courses"))
        if (file.path().extension() == ".json") shipped.insert(file.path().stem().string());
    EXPECT_EQ(courses, shipped);
    // The set drops repeats, so comparing sizes is what catches a course listed twice.
    EXPECT_EQ(courses.size(), table->worldRecordData.size());
}

TEST(WorldRecordDataTest, ABadTableSaysWhy) {
    EXPECT_FALSE(WorldRecordData::Parse(R"({"worldRecordData":[{"mapID":1}]})"));
    // 4294967297 is 2^32 + 1 and would wrap to id 1 in 32 bits; 1e39 on the next line is beyond
    // the range of a float.
    EXPECT_FALSE(WorldRecordData::Parse(R"({"worldRecordData":[{"mapID":4294967297,"worldRecord":40}]})"));
    EXPECT_FALSE(WorldRecordData::Parse(R"({"worldRecordData":[{"mapID":1,"worldRecord":1e39}]})"));
    platform::Result<WorldRecordData> zero =
        WorldRecordData::Parse(R"({"worldRecordData":[{"mapID":2,"worldRecord":0}]})");
    ASSERT_FALSE(zero);
    EXPECT_NE(zero.Error().find("map 2"), std::string::npos);
}

}  // namespace
}  // namespace hopline
