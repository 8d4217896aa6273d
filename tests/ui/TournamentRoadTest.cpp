/*
 * Walks the tournament screens by pressing their buttons and compares what they show with the
 * tournament manager's data and the player's gold. The fixture fixes the clock, the gold and the
 * season, then opens the tournament panel, so each test begins there. One test reads the list of
 * tours, one plays real races with a bot and accepts either outcome, and one declares each match
 * won so that every round is reached.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/services/SystemClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/TournamentManager.h"
#include "ui/MainMenuUi.h"
#include "ui/MatchTreeUI.h"
#include "ui/TourItem.h"
#include "ui/TournamentFinishUi.h"
#include "ui/TournamentUI.h"
#include "ui/UiGameTest.h"

namespace hopline {
namespace {

// Season 6 opens the first two tours; the third opens at season 10.
constexpr int kSeason = 6;
constexpr int kGold = 3000;
const platform::DateTime kNow = platform::DateTime::FromLocalSeconds(
    std::chrono::local_days{std::chrono::year(2026) / 3 / 14} + std::chrono::hours(9) + std::chrono::minutes(30));

class TournamentRoadTest : public UiGameTest {
protected:
    void SetUp() override {
        // The base set-up opens fresh preferences in memory, so the gold must be stored after it,
        // and before Start builds the game on top of them.
        UiGameTest::SetUp();
        platform::SystemClock::SetOverride([] { return kNow; });
        platform::PlayerPrefs::SetInt("PlayerGoldCount", kGold);
        Start(kSeason);
        // The remote switch that shows the tournament entry on the main menu.
        ui().mainMenuUi->tournamentButton->gameObject()->SetActive(true);
        Press(ui().mainMenuUi->tournamentButton.Get());
    }
    void TearDown() override {
        // The override is set through a static call and would outlast this fixture, so it is
        // cleared here for the tests that follow.
        platform::SystemClock::ClearOverride();
        UiGameTest::TearDown();
    }

    TournamentUI& screen() { return *ui().tournamentUi; }
    // An id past the list makes at() throw instead of reading beyond its end.
    TourItem& tour(int id) { return *screen().tourItems.at(static_cast<std::size_t>(id)); }
    MatchTreeUI& tree() { return *screen().matchUIGo; }
    TournamentManager& cups() { return *TournamentManager::instance; }
    TournamentFinishUi& result() { return *ui().tournamentFinishUi; }
};

TEST_F(TournamentRoadTest, TheToursShowTheirStoredValuesAndALockedTourCannotBeEntered) {
    ASSERT_EQ(ui().CurrentPanel(), UiPanelType::Tournament);
    // A fatal check, because the loop below indexes four tours.
    ASSERT_EQ(screen().tourItems.size(), 4u);
    EXPECT_TRUE(Shown(screen().timerText.Get()));
    // The first map change is a day from the first look.
    EXPECT_EQ(screen().timerText->text(), "24:00:00");
    for (int id = 0; id < 4; ++id) {
        const TourInfo& info = *cups().GetTourInfo(id);
        EXPECT_EQ(tour(id).entryFeeText->text(), std::to_string(info.entryFee));
        EXPECT_EQ(tour(id).rewardText->text(), std::to_string(info.reward));
        // With season 6, a tour whose open level is 10 must read as unavailable, since 6 >= 10 is
        // false.
        EXPECT_EQ(tour(id).isAvailable, kSeason >= info.openLevel) << id;
    }
    EXPECT_TRUE(tour(0).mapImage->sprite);
    EXPECT_FALSE(tour(2).lockText->text().empty());
    EXPECT_NE(tour(2).lockText->text().find(std::to_string(cups().GetTourInfo(2)->openLevel)), std::string::npos);
    EXPECT_FALSE(tour(2).entryButton->IsInteractable());
    // The press is made on purpose although the button is not interactable: the unchanged gold and
    // the tour id still at -1 show that it had no effect.
    Press(tour(2).entryButton.Get());
    EXPECT_EQ(game().GoldCount(), kGold);
    EXPECT_EQ(cups().activeTourID, -1);

    // The countdown runs by the second.
    scene.RunFrames(61);
    // The overridden clock stands still at kNow, so this second has to come from the frames that
    // were run, not from the clock.
    EXPECT_EQ(screen().timerText->text(), "23:59:59");
}

// Real matches against the computer racer: the cup is won or lost, and the bracket shows how far the player went.
TEST_F(TournamentRoadTest, ThreeMatchesPlayedByTheBotEndWonOrLostOnTheBracket) {
    const TourInfo& info = *cups().GetTourInfo(0);
    Press(tour(0).entryButton.Get());
    ASSERT_EQ(cups().activeTourID, 0);
    // The fee is taken on entry, before any match is played.
    EXPECT_EQ(game().GoldCount(), kGold - info.entryFee);
    ASSERT_TRUE(Shown(&tree()));
    EXPECT_FALSE(screen().tourListGo->activeInHierarchy());
    for (int i = 0; i < MatchTreeUI::QuarterFinalCount; ++i)
        EXPECT_EQ(tree().quarterFinals[static_cast<std::size_t>(i)]->GetComponentInChildren<platform::Label>()->text(),
                  cups().playersInTournament[static_cast<std::size_t>(i)].playerName);

    // The bot is added once, ahead of the loop, and drives the player's racer in each match that
    // follows.
    PlayerBotDrives();
    int won = 0;
    for (int match = 0; match < 3; ++match) {
        Press(tree().playButton.Get());
        // 600 frames are ten seconds at 60 frames a second, enough for the start; the race itself
        // gets kRaceFrames, 18000 frames or five minutes.
        ASSERT_TRUE(RunUntil([&] { return ui().CurrentPanel() == UiPanelType::GamePlay; }, 600));
        ASSERT_TRUE(RunUntil([&] { return ui().CurrentPanel() == UiPanelType::TournamentFinish; }, kRaceFrames));
        // A lost match ends the cup, so the loop stops with `won` holding the rounds passed so
        // far, from 0 to 3.
        if (result().losePanel->activeInHierarchy()) break;
        ++won;
        // The button is not expected at once: it has up to 120 frames to appear, and pressing it
        // earlier could miss it.
        ASSERT_TRUE(RunUntil([&] { return Shown(result().nextGameButton.Get()); }, 120));
        Press(result().nextGameButton.Get());
        ASSERT_EQ(ui().CurrentPanel(), UiPanelType::Tournament);
        ASSERT_TRUE(Shown(&tree()));
    }
    RecordProperty("matchesWon", won);
    // The player holds the first slot of each round, so that slot alone tells whether the player
    // got past the round.
    const auto wonSlot = [&](const std::vector<platform::Ref<platform::Image>>& round) {
        return tree().IsWon(*round.front());
    };
    // The checks follow from the count: with two wins the quarter-final and semi-final slots are
    // marked, while the final's slot, the wing and the win count stay as they were.
    EXPECT_EQ(wonSlot(tree().quarterFinals), won >= 1);
    EXPECT_EQ(wonSlot(tree().semiFinals), won >= 2);
    EXPECT_EQ(wonSlot(tree().finalists), won == 3);
    EXPECT_EQ(tree().f1leftWing->activeInHierarchy(), won == 3);
    EXPECT_EQ(info.winCount(), won == 3 ? 1 : 0);
    // The reward is added only after three wins; a cup lost earlier costs the whole fee.
    const int gold = kGold - info.entryFee + (won == 3 ? info.reward : 0);
    EXPECT_EQ(game().GoldCount(), gold);
    // After a loss the result panel is still open, and leaving by its exit button must also give
    // up the active tour.
    if (won < 3) {
        Press(result().exitButton.Get());
        EXPECT_EQ(ui().CurrentPanel(), UiPanelType::MainMenu);
        EXPECT_EQ(cups().activeTourID, -1);
    }
}

// Each round won as the race manager ends a won match: the avatar slides on, the round's tick shows, the bracket
// moves on; the final pays the reward and counts the cup.
TEST_F(TournamentRoadTest, EveryRoundWonMovesTheAvatarAndTheBracketOnAndTheFinalPaysTheReward) {
    const TourInfo& info = *cups().GetTourInfo(0);
    Press(tour(0).entryButton.Get());
    // Takes the place of a race: marks the result as won, opens the result panel and waits for its
    // button. The 30 extra frames give the avatar time to come to rest, as its position is then
    // compared with an exact value.
    const auto winMatch = [&] {
        result().SetWinCondition();
        ui().ShowPanel(UiPanelType::TournamentFinish);
        ASSERT_TRUE(RunUntil([&] { return Shown(result().nextGameButton.Get()); }, 120));
        scene.RunFrames(30);
    };
    winMatch();
    EXPECT_TRUE(result().winPanel->activeSelf());
    // The first win leaves the avatar at offset 0 and the second moves it on by one RoundOffset.
    EXPECT_FLOAT_EQ(result().winAvatarImage->anchoredPosition().x, 0);
    EXPECT_TRUE(Shown(result().quarterCheck.Get()));
    EXPECT_FALSE(Shown(result().semiCheck.Get()));
    Press(result().nextGameButton.Get());
    ASSERT_EQ(ui().CurrentPanel(), UiPanelType::Tournament);
    ASSERT_EQ(cups().tournamentState, TournamentState::SemiFinal);
    // Slot 0 is the player's. The loop below starts at pair 1 and so covers slots 2 and 3, 4 and
    // 5, 6 and 7; unequal answers mean exactly one of the two went through.
    EXPECT_TRUE(tree().IsWon(*tree().quarterFinals[0]));
    // One of each other pair went through, and its slot says so.
    for (std::size_t pair = 1; pair < 4; ++pair)
        EXPECT_NE(tree().IsWon(*tree().quarterFinals[2 * pair]), tree().IsWon(*tree().quarterFinals[2 * pair + 1]));

    winMatch();
    EXPECT_FLOAT_EQ(result().winAvatarImage->anchoredPosition().x, TournamentFinishUi::RoundOffset);
    EXPECT_TRUE(Shown(result().semiCheck.Get()));
    Press(result().nextGameButton.Get());
    ASSERT_EQ(cups().tournamentState, TournamentState::Final);
    EXPECT_TRUE(tree().IsWon(*tree().semiFinals[0]));
    EXPECT_NE(tree().IsWon(*tree().semiFinals[2]), tree().IsWon(*tree().semiFinals[3]));

    // Read after the fee was paid, so the difference later is the reward alone.
    const int goldBefore = game().GoldCount();
    winMatch();
    EXPECT_TRUE(result().championPanel->activeSelf());
    EXPECT_TRUE(result().isRotate);
    EXPECT_EQ(result().rewardText->text(), std::to_string(info.reward));
    // The reward and the win count are already in place before the button is pressed; the Champion
    // state is checked after the press.
    EXPECT_EQ(game().GoldCount(), goldBefore + info.reward);
    EXPECT_EQ(info.winCount(), 1);
    Press(result().nextGameButton.Get());
    ASSERT_EQ(cups().tournamentState, TournamentState::Champion);
    EXPECT_TRUE(tree().IsWon(*tree().finalists[0]));
    EXPECT_TRUE(tree().f1leftWing->activeInHierarchy());
    EXPECT_EQ(tour(0).winCountText->text(), "1");
}

}  // namespace
}  // namespace hopline
