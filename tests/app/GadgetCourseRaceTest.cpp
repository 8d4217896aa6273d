#include <gtest/gtest.h>

#include <set>

#include "app/RaceReport.h"
#include "app/StarterRace.h"
#include "movement/Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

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

}  // namespace
}  // namespace hopline
