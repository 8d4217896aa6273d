/*
 * Checks the world record screen: the texts and picture of each course, the lock on courses not
 * yet reached, and a full record attempt. The fixture stores one completed course and one best
 * time, starts the game and opens the screen from the main menu. An attempt leaves for the race
 * and comes back here by itself, with its time saved in the map records that the screen reads.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "course/CourseDefinition.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberFormat.h"
#include "progression/MapRecordManager.h"
#include "progression/Values.h"
#include "support/LogCapture.h"
#include "ui/MainMenuUi.h"
#include "ui/RecordMapItem.h"
#include "ui/UiGameTest.h"
#include "ui/WorldRecordUi.h"

namespace hopline {
namespace {

class RecordScreenTest : public UiGameTest {
protected:
    // The progress and the best time are stored before Start, so the game comes up with them and
    // the screen shows them when it opens.
    void SetUp() override {
        UiGameTest::SetUp();
        Values::SetOldUserCompletedMapIDsOperationFinished(true);
        Values::SetCompletedMapIDs("_0");
        LevelRecordData records;
        records.SaveTimeOfMap(0, 45.5f);
        MapRecordManager::Instance().SetMyRecords(records);
        Start();
        Press(ui().mainMenuUi->worldRecordButton.Get());
    }

    WorldRecordUi& records() { return *ui().worldRecordUi; }
    // Uses at(), so a course index outside the list throws instead of reading past its end.
    RecordMapItem& item(int map) { return *records().recordItems.at(static_cast<std::size_t>(map)); }
};

TEST_F(RecordScreenTest, EachCourseShowsItsStoredBestItsWorldRecordAndItsOwnPicture) {
    ASSERT_EQ(ui().CurrentPanel(), UiPanelType::WorldRecord);
    ASSERT_EQ(records().recordItems.size(), game().levels.size());
    const WorldRecordData& table = game().worldRecord;
    EXPECT_EQ(item(0).mapTitle->text(), game().levels[0]->name);
    EXPECT_EQ(item(0).personalRecordSecond->text(), "45.50");
    EXPECT_EQ(item(0).worldRecordSecond->text(),
              platform::NumberFormat::Pattern(table.GetWorldRecordDataOfMap(0), "###.##"));
    // The screen shows the remainder to 100: if the table gave 37.25, the text would have to
    // contain 62.75. Searching for the figure leaves the wording around it free.
    const double share = 100.0 - table.GetPercentageOfPersonalRecord(0, 45.5f);
    EXPECT_NE(item(0).percentage->text().find(platform::NumberFormat::Pattern(share, "##.##")), std::string::npos)
        << item(0).percentage->text();
    // No best on the second course: both of its record texts read "-".
    EXPECT_EQ(item(1).personalRecordSecond->text(), "-");
    EXPECT_EQ(item(1).percentage->text(), "-");
    // Every course has a picture of its own, drawn once.
    ASSERT_TRUE(item(0).mapImage->sprite);
    EXPECT_NE(item(0).mapImage->sprite, item(1).mapImage->sprite);
    // Asking again must return the sprite already on the tile, not a newly drawn one.
    EXPECT_EQ(records().MapSprite(0), item(0).mapImage->sprite);
}

TEST_F(RecordScreenTest, AnIndexPastTheCoursesHasNoPictureAndAWarning) {
    // Has to exist before the calls whose warnings it counts. The two indices are the first ones
    // outside the range at either end, and each call logs its own warning.
    test::LogCapture log;
    EXPECT_FALSE(records().MapSprite(static_cast<int>(game().levels.size())));
    EXPECT_FALSE(records().MapSprite(-1));
    EXPECT_EQ(log.Count({"no course picture"}), 2);
}

TEST_F(RecordScreenTest, ALockedCourseCannotBeRunAndAnOpenOneRunsARecordAttemptBackToThisScreen) {
    // Map 0 done, map 1 the next one of the seasons, map 2 not reached.
    ASSERT_GE(game().levels.size(), 3u);
    EXPECT_TRUE(item(0).isUnlocked);
    EXPECT_TRUE(item(1).isUnlocked);
    EXPECT_FALSE(item(2).isUnlocked);
    EXPECT_TRUE(item(2).lockImage->activeInHierarchy());
    EXPECT_FALSE(item(2).breakButton->IsInteractable());
    // Called directly, past the disabled button, to show that the method itself refuses a locked
    // course. The frames give a wrongly started attempt time to show.
    item(2).BreakRecord();
    scene.RunFrames(2);
    EXPECT_FALSE(game().IsInRecordMode());

    // The driver is set before the press because an attempt goes almost straight into the race,
    // within 10 frames and with no search in between.
    PlayerBotDrives();
    Press(item(1).breakButton.Get());
    EXPECT_EQ(records().mapID, 1);
    ASSERT_TRUE(RunUntil([&] { return ui().CurrentPanel() == UiPanelType::GamePlay; }, 10));
    EXPECT_TRUE(game().IsInRecordMode());
    ASSERT_TRUE(RunUntil([&] { return ui().CurrentPanel() == UiPanelType::WorldRecord; }, kRaceFrames));
    // The attempt's time is the course's best now, and the screen says so.
    const float best = MapRecordManager::Instance().MyRecords().GetTimeOfMap(1);
    // This course had no best before, so a positive time can only come from the attempt.
    ASSERT_GT(best, 0);
    EXPECT_EQ(item(1).personalRecordSecond->text(), platform::NumberFormat::Pattern(best, "00.00"));

    Press(records().backButton.Get());
    EXPECT_EQ(ui().CurrentPanel(), UiPanelType::MainMenu);
}

}  // namespace
}  // namespace hopline
