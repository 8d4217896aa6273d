/*
 * Checks the in-race rank list: which rows are shown, which racer each row holds and what happens
 * to the row of a racer who is out. SetUp links the list's rows and the racers through one race
 * manager and marks the racers as playing by hand. Each test calls ResetRanking first to lay out
 * the rows, then changes ranks or eliminates a racer and reads the rows back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai/AIPlayerNew.h"
#include "core/GameManager.h"
#include "core/RankItem.h"
#include "core/RankingManager.h"
#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// The in-race rank list of five rows over a race of four racers.
class RankingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        game = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        list = scene.CreateGameObject("Ranks")->AddComponent<RankingManager>();
        // One row more than there are racers, so the tests can see a spare row being hidden.
        for (int i = 0; i < 5; ++i)
            list->rankItems.push_back(scene.CreateGameObject("Row " + std::to_string(i))->AddComponent<RankItem>());
        for (int i = 0; i < 4; ++i) {
            platform::GameObject* object = scene.CreateGameObject("Racer " + std::to_string(i));
            object->AddComponent<platform::Rigidbody>();
            object->AddComponent<platform::CapsuleCollider>();
            auto* racer = object->AddComponent<Controller>();
            RacerParts::Link(*object);
            racer->playerName = "R" + std::to_string(i);
            racers.push_back(racer);
        }
        game->players = racers;
        game->activePlayerCount = 4;
        scene.RunFrame(1.0f / 60);
        for (Controller* racer : racers) {
            racer->isPlayerActive = true;
            racer->isGamePlaying = true;
        }
    }

    // Rows count from zero and ranks from one, so rank 4 is Row(3). The index is not checked.
    RankItem* Row(int i) const { return list->rankItems[i]; }

    platform::Scene scene;
    GameManager* game = nullptr;
    RankingManager* list = nullptr;
    std::vector<Controller*> racers;
};

TEST_F(RankingManagerTest, OneRowShownPerRacerAndNoneForARaceAlone) {
    list->ResetRanking();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Row(i)->gameObject()->activeSelf(), i < 4) << i;
    game->activePlayerCount = 1;
    list->ResetRanking();
    EXPECT_FALSE(Row(0)->gameObject()->activeSelf());
}

TEST_F(RankingManagerTest, LiveRanksFillTheRowsAndMarkTheLastLiveRacer) {
    list->ResetRanking();
    // Indexed by racer: racer 1 leads and goes to row 0, racer 0 is third and goes to row 2, and
    // racer 2 is last and goes to row 3.
    const std::vector<int> ranks{3, 1, 4, 2};
    for (int i = 0; i < 4; ++i) racers[i]->SetPlayerRank(ranks[i]);
    list->SetRanking();
    EXPECT_EQ(Row(0)->player(), racers[1]);
    EXPECT_EQ(Row(2)->player(), racers[0]);
    EXPECT_TRUE(Row(3)->isLastPlayer());
    EXPECT_FALSE(Row(2)->isLastPlayer());
}

TEST_F(RankingManagerTest, AnEliminatedRacersRowIsFrozenAndMarked) {
    list->ResetRanking();
    // The racer leaves play before the list is told, so the list sees three live racers when it
    // handles the elimination.
    racers[2]->isGamePlaying = false;  // out: three live racers remain
    list->EliminatePlayer();
    list->PlayerFinished(racers[2], 4);
    EXPECT_TRUE(Row(3)->isEliminated());
    EXPECT_TRUE(Row(3)->isFinished());
    EXPECT_EQ(Row(3)->finishedName(), "R2");
    // Rank 4 belongs to the frozen row, so giving it to a live racer tries to push racer 2 out of
    // it.
    racers[0]->SetPlayerRank(4);
    list->SetRanking();
    EXPECT_EQ(Row(3)->player(), racers[2]) << "a frozen row keeps its racer";
}

}  // namespace
}  // namespace hopline
