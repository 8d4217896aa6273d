/*
 * Plays whole races through the UI and checks what the finish screen offers after a win and after
 * a loss. Each test starts a season at a chosen stage, decides how the player's racer fares, then
 * goes from Play to the finish panel before reading buttons, texts and bars. The result in
 * SeasonManager is asserted first, because the expected buttons depend on it. Season, stage and
 * gold are shared state that the screen and the main menu both draw from, so the tests compare the
 * texts and bars with those stores.
 */
#include <gtest/gtest.h>

#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/RectTransform.h"
#include "progression/MapRecordManager.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "ui/FinishUi.h"
#include "ui/LeaderboardItem.h"
#include "ui/MainMenuUi.h"
#include "ui/ProgressBarScript.h"
#include "ui/SettingsManager.h"
#include "ui/UiGameTest.h"

namespace hopline {
namespace {

class FinishRoadTest : public UiGameTest {
protected:
    FinishUi& finish() { return *ui().finishUi; }

    // The player's racer wins alone (the developer panel's switch) with the bot at the wheel, or stands still among the
    // others and drops out.
    void PlayerPlays(bool wins) {
        // Has to run before RaceToFinish, which presses Play at once. On a loss nothing is set, so
        // the racer gets no driver at all.
        if (!wins) return;
        SettingsManager::instance->OnePlayerToggle(true);
        PlayerBotDrives();
    }

    // From the main menu through one race to the finish screen, its buttons shown once the bar has filled.
    void RaceToFinish() {
        // Returns void because the ASSERT macros need it. The second wait is needed since the
        // panel is current before its buttons appear; a press or a check made in between would
        // find them hidden.
        Press(ui().mainMenuUi->playButton.Get());
        ASSERT_TRUE(RunUntil([&] { return ui().CurrentPanel() == UiPanelType::Finish; }, kRaceFrames));
        ASSERT_TRUE(RunUntil([&] { return Shown(finish().triangle.Get()); }, 240));
    }

    // One active bar stands for one completed stage, so both counts can be compared directly with
    // CurrentStage(). The cast gives the signed type that CurrentStage() is compared in.
    int MenuBarParts() { return static_cast<int>(ui().mainMenuUi->progressBarScript->_activeBars.size()); }
    int FinishBarParts() { return static_cast<int>(finish().progressBarScript->_activeBars.size()); }
};

// Season 6 has two stages, so a won race completes a stage and not the season.
constexpr int kTwoStageSeason = 6;

TEST_F(FinishRoadTest, AWonRaceFillsAStageAndNextStartsTheNextSearch) {
    Start(kTwoStageSeason, 0);
    PlayerPlays(true);
    LevelRecordData records;
    // Every course gets a best of 99.5 seconds, because the test does not choose which one the
    // race will use. Whatever currentMapIndex turns out to be, the records block then has a time
    // to write.
    for (int map = 0; map < static_cast<int>(game().levels.size()); ++map) records.SaveTimeOfMap(map, 99.5f);
    MapRecordManager::Instance().SetMyRecords(records);
    RemoteConfigController::ShowRecordOnFinishUi = true;
    // Read before the race, since winning moves the stage on.
    const int stageBefore = SeasonManager::CurrentStage();
    RaceToFinish();
    // Stops the test here if the race ended otherwise, as the button checks below hold only for a
    // completed stage.
    ASSERT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::LevelCompleted);
    EXPECT_EQ(SeasonManager::CurrentStage(), stageBefore + 1);
    EXPECT_TRUE(Shown(finish().nextMatchButton.Get()));
    EXPECT_FALSE(Shown(finish().tryAgainWithoutVideoButton.Get()));
    EXPECT_FALSE(Shown(finish().passButton.Get()));
    // Both bars show the stored stage count; the player's row is first, with the crown.
    EXPECT_EQ(FinishBarParts(), SeasonManager::CurrentStage());
    EXPECT_EQ(MenuBarParts(), SeasonManager::CurrentStage());
    LeaderboardItem& first = *finish().leaderBoardPanel.leaderBoardItems.front();
    EXPECT_EQ(first.playerNameText->text(), game().players.front()->GetPlayerName());
    EXPECT_TRUE(Shown(first.crownImage.Get()));
    // The records block writes the stored best of this course.
    const float best = MapRecordManager::Instance().MyRecords().GetTimeOfMap(game().currentMapIndex);
    // The best is read back from the store and not assumed to be 99.5, so the comparison also
    // holds if the race itself has stored a better time.
    ASSERT_GT(best, 0);
    EXPECT_EQ(finish().personalRecordSec->text(), platform::NumberFormat::Pattern(best, "00.00"));
    // Only the placeholder dash is ruled out here; the figure itself depends on the course and its
    // best.
    EXPECT_NE(finish().percentageText->text(), "-");
    EXPECT_EQ(finish().goldText->text(), std::to_string(game().GoldCount()));

    Press(finish().nextMatchButton.Get());
    EXPECT_EQ(ui().CurrentPanel(), UiPanelType::Search);
}

TEST_F(FinishRoadTest, AWonRaceLeadsBackToTheMenuWithTheBarOnePartFuller) {
    Start(kTwoStageSeason, 0);
    PlayerPlays(true);
    // Taken before the race, so the check after the return proves that the menu's bar was redrawn
    // and did not keep its old count. A start at stage 0 should take it from 0 parts to 1.
    const int partsBefore = MenuBarParts();
    RaceToFinish();
    ASSERT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::LevelCompleted);
    Press(finish().returnToMainMenuButton.Get());
    ASSERT_EQ(ui().CurrentPanel(), UiPanelType::MainMenu);
    EXPECT_EQ(MenuBarParts(), partsBefore + 1);
    EXPECT_EQ(MenuBarParts(), SeasonManager::CurrentStage());
}

TEST_F(FinishRoadTest, ALostRaceOffersTryAgainAndTryAgainSearchesAnew) {
    Start(1, 0);
    PlayerPlays(false);
    RaceToFinish();
    ASSERT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::Failed);
    // A failed race leaves the stage where Start put it.
    EXPECT_EQ(SeasonManager::CurrentStage(), 0);
    EXPECT_TRUE(Shown(finish().tryAgainWithoutVideoButton.Get()));
    EXPECT_FALSE(Shown(finish().nextMatchButton.Get()));
    // The player dropped out first: his row is the last one.
    const int rows = finish().leaderBoardPanel.GetActiveLeaderBoardsCount();
    EXPECT_EQ(rows, game().activePlayerCount);
    // The index comes from the count of active rows and not from the end of the list. With 8
    // active rows, for example, it is 7 and the rank text has to read "8.".
    LeaderboardItem& last = *finish().leaderBoardPanel.leaderBoardItems[static_cast<std::size_t>(rows - 1)];
    EXPECT_EQ(last.rankText->text(), std::to_string(rows) + ".");
    EXPECT_EQ(last.playerNameText->text(), game().players.front()->GetPlayerName());

    Press(finish().tryAgainWithoutVideoButton.Get());
    EXPECT_EQ(ui().CurrentPanel(), UiPanelType::Search);
}

// The remote price of a stage is 500 gold by default.
TEST_F(FinishRoadTest, ALostRacePastTheFirstStageOffersTheVideoAndPassingTheSeasonWithGold) {
    // Put in place before the race, so that the finish screen finds an advert service when it
    // decides whether to offer the video button.
    ReadyAdverts adverts;
    FinishServices::adverts = &adverts;
    Start(kTwoStageSeason, 1);
    PlayerPlays(false);
    RaceToFinish();
    ASSERT_EQ(SeasonManager::Instance().GameFinishState, GameFinishState::Failed);
    const int stages = SeasonManager::Instance().StageCountInCurrentSeason();
    // The price covers the stages still to be completed. With two stages and one done it is 500 *
    // (2 - 1) = 500. The stage is read after the race, which is correct here because a lost race
    // does not advance it.
    const int price = 500 * (stages - SeasonManager::CurrentStage());
    EXPECT_TRUE(Shown(finish().tryAgainVideoButton.Get()));
    ASSERT_TRUE(Shown(finish().passButton.Get()));
    EXPECT_EQ(finish().passButtonGoldCount->text(), std::to_string(price));

    // Too little gold: the press does nothing.
    game().SetGoldCount(price - 1);
    // One coin short is the closest case that must be refused: with a price of 500 the player
    // holds 499, keeps them, and the button stays usable.
    Press(finish().passButton.Get());
    EXPECT_EQ(game().GoldCount(), price - 1);
    EXPECT_TRUE(finish().passButton->interactable);

    // 520 coins against a price of 500 leave exactly 20, which shows that the price is taken once
    // and the gold text is refreshed.
    game().SetGoldCount(price + 20);
    const int seasonBefore = SeasonManager::CurrentSeason();
    Press(finish().passButton.Get());
    EXPECT_EQ(game().GoldCount(), 20);
    EXPECT_EQ(finish().goldText->text(), "20");
    // Passing fills the rest of the bar first, so the button that completes the season appears
    // only some frames after the press.
    ASSERT_TRUE(RunUntil([&] { return Shown(finish().seasonCompletedButton.Get()); }, 240));
    EXPECT_EQ(FinishBarParts(), stages);
    // Checked before the press, because it tells what leaving the screen will do: the season moves
    // on by one and its stage count starts again at 0.
    EXPECT_EQ(finish().ReturnAction(), UserActionOnFinish::CompleteSeason);
    Press(finish().seasonCompletedButton.Get());
    EXPECT_EQ(ui().CurrentPanel(), UiPanelType::MainMenu);
    EXPECT_EQ(SeasonManager::CurrentSeason(), seasonBefore + 1);
    EXPECT_EQ(SeasonManager::CurrentStage(), 0);
}

}  // namespace
}  // namespace hopline
