/*
 * Runs whole bot-played races with five racers and checks both their results and what happened on
 * the way. Watcher components, added to the scene by the setup callback, look at the racers on
 * each update and leave their notes in static members, which can still be read once the race has
 * returned. Those statics outlast a race, so the tests clear them before each map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/RaceReport.h"
#include "app/StarterRace.h"
#include "core/GameManager.h"
#include "course/CoinManager.h"
#include "movement/Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

// The gadget courses follow the three starter courses in the map list.
constexpr int kFirstGadgetCourse = 3;
constexpr int kGadgetCourses = 3;

RaceRequest Race(GameMode mode, int map, int aiLevel, std::uint64_t seed) {
    RaceRequest request;
    request.mode = mode;
    request.map = map;
    request.racers = 5;
    request.aiLevel = aiLevel;
    request.seed = seed;
    request.playerBot = true;
    return request;
}

// Notes every movement state a racer of the race was in.
class StatesSeen : public platform::Component {
public:
    // Static so that the notes of all six races on a map, three levels with two seeds each, gather
    // in one set.
    static inline std::set<PlayerState> seen;
    void Update() override {
        for (Controller* racer : scene()->FindObjectsOfType<Controller>()) seen.insert(racer->GetState());
    }
};

TEST(GadgetCourseRaceTest, EveryRacerOfEveryLevelFinishesEachGadgetCourseRidingEveryGadget) {
    for (int map = kFirstGadgetCourse; map < kFirstGadgetCourse + kGadgetCourses; ++map) {
        StatesSeen::seen.clear();
        for (int level : {30, 60, 100}) {
            for (std::uint64_t seed : {1u, 2u}) {
                const RaceResult race = test::RunStarterRace(
                    Race(GameMode::fixedLap, map, level, seed), test::StarterScene(),
                    [](platform::Scene& scene) { scene.CreateGameObject("States")->AddComponent<StatesSeen>(); });
                SCOPED_TRACE(RaceReport::Text(race, static_cast<int>(seed)));
                EXPECT_FALSE(race.timedOut);
                for (const RacerResult& r : race.racers) {
                    EXPECT_TRUE(r.finished) << r.name;
                    EXPECT_EQ(r.laps, race.lapCount) << r.name;
                }
            }
        }
        // A gadget has to be seen only once in the six races, by any racer: the set does not tell
        // who rode it or at which level.
        for (PlayerState gadget : {PlayerState::OnZipline, PlayerState::OnPole, PlayerState::OnLadder,
                                   PlayerState::OnRope, PlayerState::OnSwing, PlayerState::OnAirBoots})
            EXPECT_TRUE(StatesSeen::seen.count(gadget)) << "map " << map << " state " << static_cast<int>(gadget);
    }
}

TEST(GadgetCourseRaceTest, ABattleRoyaleOnEachGadgetCourseRanksEveryoneWithOneSurvivor) {
    for (int map = kFirstGadgetCourse; map < kFirstGadgetCourse + kGadgetCourses; ++map) {
        for (std::uint64_t seed : {3u, 4u}) {
            const RaceResult race = test::RunStarterRace(Race(GameMode::battleRoyale, map, 60, seed));
            SCOPED_TRACE(RaceReport::Text(race, static_cast<int>(seed)));
            EXPECT_FALSE(race.timedOut);
            // Five racers must leave five entries, so a shared rank shows as a smaller set. The
            // values themselves are not checked.
            std::set<int> ranks;
            int survivors = 0;
            for (const RacerResult& r : race.racers) {
                ranks.insert(r.rank);
                if (!r.eliminatedOnLap) ++survivors;
            }
            EXPECT_EQ(ranks.size(), race.racers.size()) << "each rank once";
            EXPECT_EQ(survivors, 1);
        }
    }
}

// Keeps the remote switch for coins on normal courses on, and notes the coins laid and collected, and the gold
// gained by the last coin (the finish pays its own rewards later).
class CoinsOn : public platform::Component {
public:
    static inline int collected = 0;
    static inline int gained = 0;
    static inline int laid = 0;
    static inline int byComputers = 0;
    void Update() override {
        // Set again on each update, so that if anything turns the switch back, it holds only until
        // the next one.
        RemoteConfigController::InGameGold = true;
        for (Controller* racer : scene()->FindObjectsOfType<Controller>())
            if (racer->isAIPlayer) byComputers = std::max(byComputers, racer->currentCoinCout);
        CoinManager* coins = CoinManager::instance;
        // In the first updates either manager may not be there yet; the starting gold is read once
        // both are.
        if (!coins || !GameManager::Instance) return;
        if (_startGold < 0) _startGold = GameManager::Instance->GoldCount();
        // Coins laid are those still active plus those already collected, so 30 active and 5
        // collected count as 35. The maximum keeps the highest total seen.
        laid = std::max(laid, static_cast<int>(coins->activeCoins.size()) + coins->collectedCoinCountInOneLevel);
        // Gold is read only when the coin count has changed. If the race starts with 100 gold and
        // the twelfth and last coin brings it to 112, the gain stays 12 whatever is paid out
        // afterwards.
        if (coins->collectedCoinCountInOneLevel == collected) return;
        collected = coins->collectedCoinCountInOneLevel;
        gained = GameManager::Instance->GoldCount() - _startGold;
    }

private:
    // Below zero means not read yet. This one is not static, so the new component of each race
    // takes its own starting gold.
    int _startGold = -1;
};

TEST(GadgetCourseRaceTest, WithCoinsOnThePlayerCollectsTheLaidCoinsForGoldAndTheComputerRacersNone) {
    for (int map = 0; map < kFirstGadgetCourse + kGadgetCourses; ++map) {
        CoinsOn::collected = CoinsOn::gained = CoinsOn::laid = CoinsOn::byComputers = 0;
        test::RunStarterRace(Race(GameMode::fixedLap, map, 60, 1), test::StarterScene(), [](platform::Scene& scene) {
            scene.CreateGameObject("Coins on")->AddComponent<CoinsOn>();
        });
        EXPECT_GT(CoinsOn::laid, 10) << "map " << map;
        EXPECT_GT(CoinsOn::collected, 0) << "map " << map;
        EXPECT_EQ(CoinsOn::gained, CoinsOn::collected) << "map " << map << ": one gold a coin";
        EXPECT_EQ(CoinsOn::byComputers, 0) << "map " << map;
    }
    // The switch is static and would stay on for the tests that run after this one in the same
    // process.
    RemoteConfigController::InGameGold = false;
}

}  // namespace
}  // namespace hopline
