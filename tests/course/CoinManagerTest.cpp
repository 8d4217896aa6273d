/*
 * Checks how coins are laid along a level's paths, reused from a pool and paid out as gold. SetUp
 * puts a purse in place of the race service, prepares the coin templates and builds a level with a
 * normal and a bonus layout. Lay switches the layout and has the manager place its coins, moving
 * them between activeCoins and coinPool. The tests count both lists, then let an AI racer and the
 * player run through the coins.
 */
#include "course/Coin.h"
#include "course/CoinManager.h"
#include "course/Level.h"
#include "platform/scene/GameObject.h"
#include "progression/ProgressionServices.h"
#include "support/GadgetCourse.h"

namespace hopline::test {
namespace {

// The race manager's gold, as the coin manager pays into it.
class GoldPurse : public ProgressionServices::Race {
public:
    // The one piece of state here; the other overrides return fixed answers or do nothing.
    int gold = 0;
    int GoldCount() const override { return gold; }
    void SetGoldCount(int value) override { gold = value; }
    void UpdatePlayerCharacterForTournament() override {}
    bool IsInBonusMode() const override { return false; }
    bool IsInRecordMode() const override { return false; }
    bool IsTournamentGame() const override { return false; }
    int GetCurrentLevelID() const override { return 0; }
    int GetWinCount(int) const override { return 0; }
    void AddCompletedMapIDsToPrefs(int) override {}
    hopline::UserActionOnFinish UserActionOnFinish() const override { return {}; }
    void SetUserActionOnFinish(hopline::UserActionOnFinish) override {}
};

// Seven coins one apart along the ground from x = 3 (the path is 7 long), and a bonus line of three.
constexpr const char* kCoins = R"(, "coinPaths": {
    "normal": [{"coinType": "type2", "coinDisance": 1, "points": [[3, 1, 0], [10, 1, 0]]}],
    "bonus": [{"coinType": "type1", "coinDisance": 2, "points": [[3, 1, 0], [9, 1, 0]]},
              {"coinType": "type3", "coinDisance": 5, "points": [[20, 1, 0], [21, 1, 0]]}]})";

class CoinManagerTest : public RacerFixture {
public:
    void SetUp() override {
        RacerFixture::SetUp();
        ProgressionServices::race = &purse;
        manager = scene->CreateGameObject("Coins")->AddComponent<CoinManager>();
        manager->MakeTemplates();
        level = BuildGadgets(*this, "", kCoins);
    }
    // The service points at a member of this test, so it is cleared before the test object goes
    // away.
    void TearDown() override {
        ProgressionServices::race = nullptr;
        RacerFixture::TearDown();
    }

    // The gold type comes first because CreateLevelCoins lays whichever layout the level has
    // selected.
    void Lay(LevelGoldType type) {
        level->SetGoldType(type);
        manager->CreateLevelCoins();
    }

    GoldPurse purse;
    CoinManager* manager = nullptr;
    Level* level = nullptr;
};

TEST_F(CoinManagerTest, EachLayoutLaysItsPathsFromThePoolWhichOnlyGrows) {
    struct Case {
        LevelGoldType type;
        std::size_t active;
    };
    // Bonus: 3 + the one coin of a path shorter than its spacing; normal: 7; none: the pool keeps them all.
    for (const Case& c : {Case{LevelGoldType::Bonus, 4}, Case{LevelGoldType::Normal, 7}, Case{LevelGoldType::None, 0},
                          Case{LevelGoldType::Normal, 7}}) {
        Lay(c.type);
        EXPECT_EQ(manager->activeCoins.size(), c.active) << static_cast<int>(c.type);
    }
    // Laying the normal layout a second time reuses its seven coins, so the total stays at 7 + 3 +
    // 1. Coins are pooled by type, which is why the four bonus coins do not lower the number of
    // type2 coins needed.
    EXPECT_EQ(manager->activeCoins.size() + manager->coinPool.size(), 11u) << "7 of type2, 3 of type1, 1 of type3";
    EXPECT_FLOAT_EQ(manager->activeCoins.front()->transform()->position().x, 3) << "the first at the path's start";
    // Coins stand at x = 3, 4 and so on up to 9; the path's end point at 10 gets none.
    EXPECT_FLOAT_EQ(manager->activeCoins.back()->transform()->position().x, 9);
    const float angle = manager->rotateValue;
    // Half a second of frames, so 120 degrees a second gives the 60 expected below.
    RunFrames(30);
    EXPECT_NEAR(manager->rotateValue - angle, 60, 0.5f) << "120 degrees a second";
}

TEST_F(CoinManagerTest, ThePlayerCollectsEachCoinOnceForOneGoldAndAnAIRacerLeavesThem) {
    // The AI racer runs first, so the seven coins it leaves are the ones the player then collects.
    Controller* ai = MakeRacer("AI", {0, RacerHeight() / 2 + 0.02f, 0}, true, 1);
    Lay(LevelGoldType::Normal);
    StartRace(ai);
    // The last coin is at x = 9, so x > 12 means the racer has passed them all.
    ASSERT_TRUE(RunUntil([&] { return Position(ai).x > 12; }, 200));
    EXPECT_EQ(manager->activeCoins.size(), 7u) << "the AI racer takes none";
    EXPECT_EQ(purse.gold, 0);
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return Position().x > 12; }, 200));
    EXPECT_EQ(purse.gold, 7);
    EXPECT_EQ(racer->currentCoinCout, 7);
    EXPECT_EQ(manager->collectedCoinCountInOneLevel, 7);
    EXPECT_TRUE(manager->activeCoins.empty());
    // Collected coins go back to the pool rather than being destroyed, ready for the next layout.
    EXPECT_EQ(manager->coinPool.size(), 7u);
    EXPECT_EQ(manager->coinColelctedParticleIndex, 7) << "four effects used in turn";
    // The index counts up without wrapping and is reduced only when an effect is picked: the
    // seventh coin used index 6, and 6 % 4 is effect 2.
    EXPECT_EQ(manager->_particleSystem, manager->coinCollectedParticles[6 % 4]);
    Lay(LevelGoldType::Normal);
    EXPECT_EQ(manager->collectedCoinCountInOneLevel, 0) << "a new layout starts its count again";
    EXPECT_EQ(purse.gold, 7) << "the gold stays paid";
}

}  // namespace
}  // namespace hopline::test
