/*
 * Checks one row of the in-race ranking by calling its methods directly, without running a race.
 * SetPlayer fills the row until EliminatePlayer or PlayerFinished freezes it, and ResetItem opens
 * it again.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/RankingManager.h"
#include "movement/Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/RankItemView.h"
#include "ui/UiGameTest.h"

namespace hopline {
namespace {

class RankItemViewTest : public UiGameTest {
protected:
    void SetUp() override {
        UiGameTest::SetUp();
        Start();
        // The ranking manager holds its rows under another type, so the cast proves that the first
        // one is the view under test.
        row = dynamic_cast<RankItemView*>(RankingManager::Instance->rankItems.front());
        ASSERT_TRUE(row);
        game().gameMode = GameMode::battleRoyale;
    }

    Controller* me() { return game().players[0]; }
    Controller* other() { return game().players[1]; }

    RankItemView* row = nullptr;
};

TEST_F(RankItemViewTest, ARowShowsItsRacerAndMarksThePlayerAndTheLastOne) {
    // The arguments are the rank, the racer and whether he is last.
    row->SetPlayer(2, me(), true);
    EXPECT_EQ(row->playerName->text(), "2. " + me()->GetPlayerName());
    EXPECT_TRUE(row->outlineGo->activeSelf());
    EXPECT_EQ(row->playerName->color, platform::Color(0, 0, 0, 1));
    EXPECT_TRUE(row->lastPlayerImage->activeSelf());
    // The same racer again changes nothing; another racer takes the row.
    row->SetPlayer(3, me(), false);
    EXPECT_EQ(row->playerName->text(), "2. " + me()->GetPlayerName());
    row->SetPlayer(1, other(), false);
    EXPECT_EQ(row->playerName->text(), "1. " + other()->GetPlayerName());
    EXPECT_FALSE(row->outlineGo->activeSelf());
    EXPECT_FALSE(row->lastPlayerImage->activeSelf());
}

TEST_F(RankItemViewTest, AnEliminatedOrFinishedRowIsFrozenUntilTheNextRace) {
    row->SetPlayer(4, other(), true);
    row->EliminatePlayer();
    EXPECT_TRUE(row->eliminatedRed->activeSelf());
    EXPECT_FALSE(row->lastPlayerImage->activeSelf());
    // A different racer is passed on purpose: the same one would be ignored even by a row that is
    // not frozen.
    row->SetPlayer(4, me(), false);
    EXPECT_EQ(row->playerName->text(), "4. " + other()->GetPlayerName());

    row->ResetItem();
    EXPECT_FALSE(row->eliminatedRed->activeSelf());
    // With -1 the row remembers no racer, so the next SetPlayer is not taken for a repeat.
    EXPECT_EQ(row->lastPlayerID, -1);
    row->PlayerFinished(1, "Winner");
    EXPECT_EQ(row->playerName->text(), "1. Winner");
    row->SetPlayer(2, me(), false);
    EXPECT_EQ(row->playerName->text(), "1. Winner");
    EXPECT_TRUE(row->isFinished());
}

}  // namespace
}  // namespace hopline
