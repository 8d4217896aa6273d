/*
 * Checks when reminders are scheduled and removed, with the clock and the notification service
 * both replaced. Time comes from a field of the fixture, so expected fire times can be compared
 * exactly. Pausing the application schedules, resuming clears, and the first frame also clears
 * what an earlier run left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/GameManager.h"
#include "localisation/MultiLanguageControl.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/SystemClock.h"
#include "progression/DailyLoginManager.h"
#include "progression/RemoteConfigController.h"
#include "services/FakeNotificationService.h"
#include "services/NotificationController.h"
#include "support/LogCapture.h"

namespace hopline {
namespace {

using platform::DateTime;

class NotificationControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        RemoteConfigController::RestoreBuiltInValues();
        MultiLanguageControl::SetLangTextsPath(HOPLINE_SOURCE_DIR "/data/LangTexts.xml");
        MultiLanguageControl::SetLanguageOverride(Languages::EN);
        // The override reads the fixture's field on each call, so a test could move time by
        // changing the field.
        platform::SystemClock::SetOverride([this] { return now; });
        scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        auto owned = std::make_unique<test::FakeNotificationService>();
        fake = owned.get();
        // Planted before the controller exists, so that its clearing on the first frame has
        // something to remove.
        fake->pending.push_back({"left over", "", now, "", ""});
        platform::GameObject* object = scene.CreateGameObject("Notifications");
        object->SetActive(false);
        controller = object->AddComponent<NotificationController>();
        controller->service = std::move(owned);
        object->SetActive(true);
        scene.RunFrames(1);
    }
    // The clock override holds a pointer to this fixture and is static. Left in place, it would
    // read a destroyed object in the next test.
    void TearDown() override {
        platform::SystemClock::ClearOverride();
        MultiLanguageControl::SetLanguageOverride(std::nullopt);
    }

    platform::Scene scene;
    DateTime now = *DateTime::FromParts(2026, 7, 1, 20, 0, 0);
    NotificationController* controller = nullptr;
    test::FakeNotificationService* fake = nullptr;
};

TEST_F(NotificationControllerTest, TheFirstFrameClearsWhatWasLeftAndRegistersTheChannel) {
    EXPECT_TRUE(fake->pending.empty());
    EXPECT_EQ(fake->displayedCancels, 1);
    ASSERT_EQ(fake->channels.size(), 1u);
    EXPECT_EQ(fake->channels[0].id, "channel_id");
    EXPECT_EQ(fake->channels[0].name, "Default Channel");
    EXPECT_EQ(fake->channels[0].description, "Generic notifications");
    EXPECT_EQ(fake->channels[0].importance, platform::NotificationImportance::High);
}

TEST_F(NotificationControllerTest, PausingWithTheDailyBonusOffSchedulesNothing) {
    RemoteConfigController::DailyLoginOn = false;
    scene.SetApplicationPaused(true);
    EXPECT_TRUE(fake->pending.empty());
}

TEST_F(NotificationControllerTest, EachPauseSchedulesTheReminderForTheNextRewardAndResumingTakesThemAway) {
    RemoteConfigController::DailyLoginOn = true;
    // The last bonus was 20 hours ago and the reminder is due in 4, so the next reward comes 24
    // hours after the last one.
    DailyLoginManager::SetLastDailyBonusDay(now.AddHours(-20));
    scene.SetApplicationPaused(true);
    // A second pause without a resume adds another reminder instead of replacing the first, which
    // gives two entries.
    scene.SetApplicationPaused(true);
    ASSERT_EQ(fake->pending.size(), 2u);
    // Refers into the pending list, which the resume empties, so its fields are checked before
    // that.
    const platform::Notification& reminder = fake->pending[0];
    EXPECT_EQ(reminder.title, "Your reward is ready!");
    EXPECT_EQ(reminder.text, MultiLanguageControl::GetText("getDailyReward"));
    EXPECT_EQ(reminder.fireTime, now.AddHours(4));
    EXPECT_EQ(reminder.channel, "channel_id");
    EXPECT_EQ(reminder.smallIcon, "icon_0");

    scene.SetApplicationPaused(false);
    EXPECT_TRUE(fake->pending.empty());
    // One clearing comes from the first frame and one from the resume; the pauses add none.
    EXPECT_EQ(fake->displayedCancels, 2);
}

// Delays are given in seconds. Those that are not finite are refused with a log line, and finite
// ones are brought into range: 1e300 becomes 366 days, -5 becomes now, and 0.2 becomes a whole
// second.
TEST_F(NotificationControllerTest, ATimeThatIsNotANumberIsRefusedAndOneTooFarIsHeldToAYear) {
    test::LogCapture log;
    controller->SendNotification("t", "b", std::numeric_limits<double>::quiet_NaN());
    controller->SendNotification("t", "b", std::numeric_limits<double>::infinity());
    EXPECT_TRUE(fake->pending.empty());
    EXPECT_EQ(log.Count({"not scheduled"}), 2);
    controller->SendNotification("t", "b", 1e300);
    controller->SendNotification("t", "b", -5);
    controller->SendNotification("t", "b", 0.2);
    ASSERT_EQ(fake->pending.size(), 3u);
    EXPECT_EQ(fake->pending[0].fireTime, now.AddDays(366));
    EXPECT_EQ(fake->pending[1].fireTime, now);
    EXPECT_EQ(fake->pending[2].fireTime, now.AddSeconds(1));
}

}  // namespace
}  // namespace hopline
