/*
 * Checks the places a NavMeshManager gives racers on a small course built in code, so the expected
 * distances can be worked out by hand. Build sets up the mesh and the racers and hands them to the
 * manager. A test then moves racers or changes their state, and Rank alternates ranking calls with
 * scene frames until the places have settled. The large field reuses the same steps with its own
 * starting places.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai/CourseNavMesh.h"
#include "ai/NavMeshManager.h"
#include "course/CourseDefinition.h"
#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// A flat strip from x = -5 to 45 (top at y = 0), a gap, and a second strip from 50 to 80 joined by a link;
// the finish stands at x = 75.
CourseDefinition TwoStrips() {
    CourseDefinition course;
    course.name = "two strips";
    course.geometry.push_back({{{20, -1, 0}, {50, 2, 12}, {0, 0, 0}}});
    course.geometry.push_back({{{65, -1, 0}, {30, 2, 12}, {0, 0, 0}}});
    // The link's ends lie one unit inside the strips, whose facing edges are at x = 45 and x = 50.
    course.navLinks.push_back({{44, 0, 0}, {51, 0, 0}, false});
    course.finish.box.position = {75, 1, 0};
    return course;
}

class NavMeshManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Build({{10, 1, 0}, {30, 1, 0}, {60, 1, 0}}); }

    // Racers are appended and the manager is replaced, so call this once per test; a derived
    // fixture overrides SetUp instead of calling it again.
    void Build(const std::vector<glm::vec3>& places) {
        platform::PlayerPrefs::OpenInMemory();
        manager = CourseNavMesh::AddTo(*scene.CreateGameObject("Course"), TwoStrips());
        for (const glm::vec3& place : places) {
            platform::GameObject* object = scene.CreateGameObject("Racer");
            object->AddComponent<platform::Rigidbody>();
            object->AddComponent<platform::CapsuleCollider>();
            Controller* racer = object->AddComponent<Controller>();
            RacerParts::Link(*object);
            object->transform()->SetPosition(place);
            racers.push_back(racer);
        }
        scene.RunFrame(1.0f / 60);
        for (Controller* racer : racers) racer->isGamePlaying = true;
        manager->InitNavNesh(racers, {75, 1, 0});
    }

    // Asks for passes every frame, as the course does, for a while.
    void Rank(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            manager->UpdateRanks();
            scene.RunFrame(1.0f / 60);
        }
    }

    // Places come in creation order, not ranking order: {3, 2, 1} means the racer created last is
    // leading.
    std::vector<int> Ranks() const {
        std::vector<int> ranks;
        for (Controller* racer : racers) ranks.push_back(racer->GetPlayerRank());
        return ranks;
    }

    platform::Scene scene;
    NavMeshManager* manager = nullptr;
    std::vector<Controller*> racers;
};

TEST_F(NavMeshManagerTest, RacersArePlacedByTheWayLeftAcrossTheLinks) {
    Rank();
    EXPECT_EQ(Ranks(), (std::vector<int>{3, 2, 1}));
    const float left = manager->ranks.front().distance;
    EXPECT_NEAR(left, 15, 1.5f) << "the leader is 15 units from the line";
}

TEST_F(NavMeshManagerTest, ALapAheadBeatsAnyDistance) {
    // This racer is furthest back, about 65 units from the line, yet comes first; the other two
    // stay ordered by distance.
    racers[0]->currentLapCount = 1;
    Rank();
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 3, 2}));
}

TEST_F(NavMeshManagerTest, AnEliminatedRacerKeepsItsLastPlaceValues) {
    Rank();
    racers[2]->isGamePlaying = false;
    // Measured here, it would be about 75 units away and drop to last.
    racers[2]->transform()->SetPosition({0, 1, 0});
    racers[0]->transform()->SetPosition({40, 1, 0});
    Rank();
    const auto it = std::find_if(manager->ranks.begin(), manager->ranks.end(),
                                 [&](const RankData& r) { return r.playerMotor == racers[2]; });
    EXPECT_NEAR(it->distance, 15, 1.5f) << "measured no more";
    EXPECT_EQ(racers[0]->GetPlayerRank(), 2);
}

TEST_F(NavMeshManagerTest, ARacerOffTheMeshEndsThePassButTheOrderStillRuns) {
    Rank();
    racers[0]->transform()->SetPosition({47.5f, 1, 0});  // over the gap
    // Five units from the line, it would lead if measured; its earlier distance of about 45 keeps
    // it behind racers[2] at 15.
    racers[1]->transform()->SetPosition({70, 1, 0});
    Rank();
    EXPECT_EQ(manager->ranks.front().playerMotor, racers[2])
        << "the racer after the one off the mesh is not re-measured";
    EXPECT_TRUE(manager->lastUpdateFinished);
}

// Forty racers along the first strip in two lanes, the last one nearest the line: measuring them takes forty
// frames, far longer than a pass may stall.
class LargeFieldTest : public NavMeshManagerTest {
protected:
    void SetUp() override {
        std::vector<glm::vec3> places;
        // The last racer stands at x = 39 * 1.1 = 42.9, still on the first strip.
        for (int i = 0; i < kRacers; ++i) places.push_back({i * 1.1f, 1, i % 2 == 0 ? -3.0f : 3.0f});
        Build(places);
    }
    static constexpr int kRacers = 40;
};

TEST_F(LargeFieldTest, EveryRacerOfAFieldTooLargeForOnePassGetsItsPlace) {
    Rank(3 * kRacers);
    std::vector<int> expected;
    // Racer 0 is expected in place 40 and racer 39 in place 1.
    for (int i = 0; i < kRacers; ++i) expected.push_back(kRacers - i);
    EXPECT_EQ(Ranks(), expected);
}

}  // namespace
}  // namespace hopline
