#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/CourseNavMesh.h"
#include "ai/NavMeshManager.h"
#include "course/CourseDefinition.h"
#include "course/CourseLoader.h"
#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// Racers spread along a stretch of a starter course, given back to front: the live ranks must put them in the
// same order, wherever one of them stands (down in a pit, on a ramp, on a flip platform).
struct Stretch {
    const char* course;
    std::vector<glm::vec3> backToFront;
};

std::shared_ptr<const CourseDefinition> Starter(const std::string& name) {
    for (auto& course : CourseLoader::LoadFolder(std::string(HOPLINE_SOURCE_DIR) + "/data/courses"))
        if (course->name == name) return course;
    return nullptr;
}

std::vector<int> RanksAlong(const CourseDefinition& course, const std::vector<glm::vec3>& positions) {
    platform::Scene scene;
    NavMeshManager* manager = CourseNavMesh::AddTo(*scene.CreateGameObject("Course"), course);
    std::vector<Controller*> racers;
    for (const glm::vec3& position : positions) {
        platform::GameObject* object = scene.CreateGameObject("Racer");
        object->AddComponent<platform::Rigidbody>();
        object->AddComponent<platform::CapsuleCollider>();
        racers.push_back(object->AddComponent<Controller>());
        RacerParts::Link(*object);
        object->transform()->SetPosition(position);
    }
    scene.RunFrame(1.0f / 60);
    for (Controller* racer : racers) racer->isGamePlaying = true;
    manager->InitNavNesh(racers, course.finish.box.position);
    for (int i = 0; i < 3 * static_cast<int>(racers.size()); ++i) {
        manager->UpdateRanks();
        scene.RunFrame(1.0f / 60);
    }
    std::vector<int> ranks;
    for (Controller* racer : racers) ranks.push_back(racer->GetPlayerRank());
    return ranks;
}

TEST(CourseRanksTest, RacersAlongAStretchAreRankedInTheOrderTheyRun) {
    platform::PlayerPrefs::OpenInMemory();
    const Stretch stretches[] = {
        // The walls after the force area: down into the first pit, the long top, the flip platform, the second
        // pit, the ramp and the last top.
        {"Canyon Walls",
         {{90, 6.9f, 0},
          {95.5f, 0.9f, 0},
          {100, 3.9f, 0},
          {112, 3.9f, 0},
          {119, 3.9f, 0},
          {126, 2.5f, 0},
          {129, 3.9f, 0},
          {135, 5.0f, 0},
          {145, 5.9f, 0}}},
        // A racer in the teleport pit is on its way back to the landing before the trampoline.
        {"Canyon Walls", {{40, 0.9f, 0}, {67.25f, -2.1f, 0}, {60, 0.9f, 0}}},
        {"Meadow Dash", {{18, 0.9f, 0}, {21.5f, -0.5f, 0}, {26, 0.9f, 0}, {73.5f, -0.5f, 0}, {78, 0.9f, 0}}},
        {"Sky Works", {{146, 5.9f, 0}, {151.5f, 1.9f, 0}, {156, 5.9f, 0}}},
    };
    for (const Stretch& stretch : stretches) {
        const std::shared_ptr<const CourseDefinition> course = Starter(stretch.course);
        ASSERT_TRUE(course) << stretch.course;
        std::vector<int> expected;
        for (int i = static_cast<int>(stretch.backToFront.size()); i >= 1; --i) expected.push_back(i);
        EXPECT_EQ(RanksAlong(*course, stretch.backToFront), expected)
            << stretch.course << " from x = " << stretch.backToFront.front().x;
    }
    platform::PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace hopline
