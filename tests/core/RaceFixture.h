#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIPlayerNew.h"
#include "core/GameManager.h"
#include "course/CourseLoader.h"
#include "movement/Controller.h"
#include "movement/RacerFactory.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "progression/RemoteConfigController.h"

namespace hopline::test {

// A flat strip from x = -20 to 60 with a finish line at x = 20 that sends the racer back to (0, 1, 0); the start
// is at (0, 1, 0) facing +x unless given. `extra` is spliced into the course object (more sections).
inline std::string FlatCourse(const std::string& name, const std::string& extra = "",
                              const std::string& start = "[0, 1, 0]", const std::string& direction = "[1, 0, 0]") {
    return R"({"name": ")" + name + R"(",
        "start": {"position": )" +
           start + R"(, "direction": )" + direction + R"(},
        "finish": {"position": [20, 3, 0], "size": [1, 6, 10], "finishDirection": [1, 0, 0],
                   "isTeleportFinish": true, "teleportPosition": [0, 1, 0], "teleportDirection": [1, 0, 0]},
        "geometry": [{"position": [20, -1, 0], "size": [80, 2, 10], "look": "ground"}])" +
           extra + "}";
}

inline std::shared_ptr<const CourseDefinition> Course(const std::string& text, const std::string& file = "test.json") {
    auto parsed = CourseLoader::Parse(text, file);
    EXPECT_TRUE(parsed) << parsed.Error();
    return parsed ? *parsed : nullptr;
}

// A headless scene with physics, an in-memory preferences store and a fixed seed, holding one race manager.
class RaceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        RemoteConfigController::RestoreBuiltInValues();
        platform::Random::InitState(7);
        scene = std::make_unique<platform::Scene>();
        scene->AddSystem<platform::PhysicsWorld>(scene.get());
        managers = scene->CreateGameObject("Game Manager");
        managers->SetActive(false);
        game = managers->AddComponent<GameManager>();
    }
    void TearDown() override {
        scene.reset();
        platform::PlayerPrefs::Use(nullptr);
    }

    // Adds racers (the first one the player's) and switches the race manager on.
    void Begin(int racerCount = 0) {
        for (int i = 0; i < racerCount; ++i) {
            RacerSetup setup;
            setup.name = "Racer " + std::to_string(i);
            setup.index = i;
            if (i > 0) setup.aiDriver = &AIPlayerNew::AddTo;
            game->players.push_back(RacerFactory::Create(*scene, setup));
        }
        managers->SetActive(true);
        scene->RunFrame(Frame);
    }

    // Runs frames until `done` holds, at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return scene->RunUntil(done, static_cast<int>(seconds / Frame) + 1, Frame);
    }
    void RunSeconds(float seconds) { scene->RunFrames(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    static constexpr float Frame = 1.0f / 60.0f;
    std::unique_ptr<platform::Scene> scene;
    platform::GameObject* managers = nullptr;
    GameManager* game = nullptr;
};

}  // namespace hopline::test
