/*
 * Checks when the daily bonus panel opens, what its tiles show and what collecting pays.
 * StartLater stores the last collection, the bonus day and the gold, fixes the clock and then
 * starts the game, so each test begins with the panel already decided. The stored bonus day counts
 * from zero while the tiles count from one: a stored 2 means that day 3 is today's.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/GameManager.h"
#include "localisation/MultiLanguageControl.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/services/SystemClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/DailyLoginManager.h"
#include "progression/RemoteConfigController.h"
#include "ui/DailyItem.h"
#include "ui/DailyLoginUi.h"
#include "ui/MainMenuUi.h"
#include "ui/UiGameTest.h"

namespace hopline {
namespace {

const platform::DateTime kCollected = platform::DateTime::FromLocalSeconds(
    std::chrono::local_days{std::chrono::year(2026) / 5 / 2} + std::chrono::hours(20));
constexpr int kGold = 1000;

// The last bonus was collected at kCollected; the game starts `hours` later on bonus day `bonusDay`.
class DailyPanelTest : public UiGameTest {
protected:
    // The clock override is shared by the whole process, so it is cleared here to keep it from
    // reaching later tests.
    void TearDown() override {
        platform::SystemClock::ClearOverride();
        UiGameTest::TearDown();
    }

    void StartLater(int hours, int bonusDay) {
        // The saved values and the clock must be in place before Start, because the game decides
        // about the panel as it starts.
        DailyLoginManager::SetLastDailyBonusDay(kCollected);
        DailyLoginManager::SetCurrentBonusDay(bonusDay);
        platform::PlayerPrefs::SetInt("PlayerGoldCount", kGold);
        // The clock stands still at this moment however many frames run. The hours are captured by
        // value because the function outlives this call.
        platform::SystemClock::SetOverride([hours] { return kCollected.AddHours(hours); });
        Start(1, 0, [] { RemoteConfigController::DailyLoginOn = true; });
        scene.RunFrames(60);
    }

    DailyLoginUi& daily() { return *ui().mainMenuUi->dailyLoginUi; }
    // Days count from 1 and items from 0, so tile(3) is items[2]; at() throws on a day outside the
    // list.
    DailyItem& tile(int day) { return *daily().items.at(static_cast<std::size_t>(day - 1)); }
};

TEST_F(DailyPanelTest, EachLanguagePutsTheDaysNumberWhereItsGrammarWantsIt) {
    StartLater(24, 0);
    const struct {
        Languages language;
        std::string title;
    } cases[] = {
        {Languages::EN, "Day 1"}, {Languages::ZH, "第1天"}, {Languages::JA, "1日目"}, {Languages::TR, "1. Gün"}};
    for (const auto& c : cases) {
        MultiLanguageControl::SetCurrentLanguage(c.language);
        EXPECT_EQ(scene.Find("day1Title")->GetComponent<platform::Label>()->text(), c.title);
    }
    // The language is a static setting, so English is put back for the tests that follow.
    MultiLanguageControl::SetCurrentLanguage(Languages::EN);
}

TEST_F(DailyPanelTest, NoPanelBeforeADayHasPassed) {
    // From 20:00, 23 hours lead to 19:00 on the next calendar day, and the panel still stays shut:
    // the elapsed hours count, not the change of date.
    StartLater(23, 2);
    EXPECT_FALSE(daily().gameObject()->activeSelf());
    EXPECT_EQ(DailyLoginManager::CurrentBonusDay(), 2);
}

TEST_F(DailyPanelTest, ADayLaterThePanelOpensOnTodayAndCollectPaysTheDaysGold) {
    StartLater(24, 2);
    ASSERT_TRUE(daily().gameObject()->activeSelf());
    // Day 3 of the cycle: two days ticked, day 3 pulsing, days 4 and 5 dimmed.
    EXPECT_TRUE(tile(1).tickGo->activeSelf());
    EXPECT_TRUE(tile(2).tickGo->activeSelf());
    EXPECT_FALSE(tile(3).tickGo->activeSelf());
    // An alpha below 1 after the 60 frames of StartLater shows that the pulse is running.
    EXPECT_LT(tile(3).bg->color.a, 1.0f);
    EXPECT_EQ(tile(4).bg->color, daily().deactiveColor);
    EXPECT_EQ(tile(5).bg->color, daily().deactiveColor);
    const int gold = DailyLoginManager::Instance().dailyBonuses[2].value;
    EXPECT_EQ(tile(3).goldCount->text(), "+" + std::to_string(gold));
    // The first cycle's fifth day gives a character.
    EXPECT_TRUE(daily().avatarBG->activeSelf());
    EXPECT_FALSE(daily().day5GoldIcon->activeSelf());
    // No video is loaded: no double.
    EXPECT_FALSE(Shown(daily().claimX2Button.Get()));

    Press(daily().claimButton.Get());
    EXPECT_FALSE(daily().gameObject()->activeSelf());
    // The gold goes from 1000 to 1000 plus the day's value, and the stored bonus day from 2 to 3.
    EXPECT_EQ(game().GoldCount(), kGold + gold);
    EXPECT_EQ(DailyLoginManager::CurrentBonusDay(), 3);
    // A second press on the closed panel pays nothing more.
    daily().Collect();
    EXPECT_EQ(game().GoldCount(), kGold + gold);
}

TEST_F(DailyPanelTest, CollectDoubleWithAVideoPaysTwiceTheGold) {
    ReadyAdverts adverts;
    // The adverts are set before the start, so the panel finds a video ready when it opens.
    FinishServices::adverts = &adverts;
    StartLater(30, 1);
    ASSERT_TRUE(Shown(daily().claimX2Button.Get()));
    // Stored day 1 is the second day, hence dailyBonuses[1].
    const int gold = DailyLoginManager::Instance().dailyBonuses[1].value;
    Press(daily().claimX2Button.Get());
    EXPECT_EQ(adverts.videos, 1);
    EXPECT_EQ(game().GoldCount(), kGold + 2 * gold);
    EXPECT_EQ(DailyLoginManager::CurrentBonusDay(), 2);
    EXPECT_FALSE(daily().gameObject()->activeSelf());
}

TEST_F(DailyPanelTest, TheCharacterDayHasNoDoubleAndCollectUnlocksTheCharacter) {
    ReadyAdverts adverts;
    FinishServices::adverts = &adverts;
    StartLater(24, 4);
    ASSERT_TRUE(daily().gameObject()->activeSelf());
    EXPECT_FALSE(Shown(daily().claimX2Button.Get()));
    const int character = daily().characterID;
    // An ID of -1 would mean that there is no character to unlock.
    ASSERT_NE(character, -1);
    Press(daily().claimButton.Get());
    EXPECT_EQ(game().GoldCount(), kGold);
    // The underscores on both sides make the match exact: "_3_" is not found inside "_13_".
    EXPECT_NE(
        platform::PlayerPrefs::GetString("PurchasedStoreItems_Character").find("_" + std::to_string(character) + "_"),
        std::string::npos);
    EXPECT_EQ(DailyLoginManager::CurrentBonusDay(), 5);
}

}  // namespace
}  // namespace hopline
