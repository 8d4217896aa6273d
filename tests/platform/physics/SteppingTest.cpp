/*
 * Checks when physics runs and which scene its settings belong to. The first tests record the
 * order of fixed updates, the step and contact call-backs, switch automatic stepping off and on,
 * and repeat one run to compare results. The last two use plain tests without the fixture, because
 * the fixture holds a scene for its whole life and they need to control when a scene exists.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace hopline::platform::testing {
namespace {

using SteppingTest = PhysicsScene;

// Records the order of fixed-step work against the physics step.
class StepProbe : public Component {
public:
    // Both pointers must be set before the first frame, because the call-backs use them without a
    // check.
    std::vector<std::string>* log = nullptr;
    Rigidbody* body = nullptr;
    void FixedUpdate() override {
        // The velocity is read before the new force is added, so the line shows what the steps so
        // far have done.
        log->push_back("fixed y=" + std::to_string(body->velocity().y));
        body->AddForce({0, 100, 0});
    }
    void OnTriggerEnter(Collider*) override { log->push_back("enter"); }
};

TEST_F(SteppingTest, FixedUpdatesComeBeforeTheStepAndContactsAfterIt) {
    Box("volume", {0, 0, 0}, {4, 4, 4}, 0, true);
    GameObject* racer = Racer("racer", {0, 0, 0});
    auto* body = racer->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* probe = racer->AddComponent<StepProbe>();
    probe->log = &log;
    probe->body = body;

    Steps(2);  // the probe starts on the first frame, so it runs in both fixed steps

    // The first update sees the body at rest; the step turns the force of 100 into 100 * 0.02 = 2
    // and reports the volume; the second update then reads 2. The body is still inside the volume,
    // so no second enter follows.
    EXPECT_EQ(log, (std::vector<std::string>{"fixed y=0.000000", "enter", "fixed y=2.000000"}));
}

TEST_F(SteppingTest, SimulateAdvancesOnlyWhenCalled) {
    GameObject* racer = Racer("racer", {0, 10, 0});
    Physics::SetAutoSimulation(false);
    // Frames still run here, but the racer must stay at exactly 10 because none of them steps the
    // physics.
    Steps(10);
    EXPECT_EQ(racer->transform()->position().y, 10);

    Physics::Simulate(Time::fixedDeltaTime());
    EXPECT_NEAR(racer->GetComponent<Rigidbody>()->velocity().y, -9.81f * kStep, 1e-4f);
    EXPECT_LT(racer->transform()->position().y, 10);

    Physics::SetAutoSimulation(true);
    const float before = racer->transform()->position().y;
    Steps(1);
    EXPECT_LT(racer->transform()->position().y, before);
}

TEST_F(SteppingTest, SameInputsGiveTheSameMotion) {
    // Each call builds its own scene from nothing, so no state is carried from one run to the
    // next.
    auto run = [] {
        Scene scene;
        GameObject* ground = scene.CreateGameObject("ground");
        ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        GameObject* racer = scene.CreateGameObject("racer");
        racer->transform()->SetPosition({0, 3, 0});
        racer->AddComponent<CapsuleCollider>();
        auto* body = racer->AddComponent<Rigidbody>();
        for (int i = 0; i < 100; ++i) {
            // The body has no locked axes, so the sideways push lets it tip and roll, which makes
            // the rotation worth comparing too.
            body->AddForce({3, 0, 0.5f});
            scene.RunFrame(kStep);
        }
        return std::pair(racer->transform()->position(), racer->transform()->rotation());
    };
    // Positions and rotations must match exactly, not within a tolerance.
    EXPECT_EQ(run(), run());
}

TEST_F(SteppingTest, AGravitySetBeforeTheFirstBodyActsOnIt) {
    // No collider or body exists yet, so the setting has to be kept until the racer arrives; one
    // step then gives -1 * 0.02.
    Physics::SetGravity({0, -1, 0});
    GameObject* racer = Racer("racer", {0, 10, 0});
    Steps(1);
    EXPECT_NEAR(racer->GetComponent<Rigidbody>()->velocity().y, -kStep, 1e-5f);
}

// The settings live in the scene's world, so the next scene never sees the last one's.
TEST(PhysicsSettingsTest, EachSceneStartsFromTheDefaults) {
    {
        Scene first;
        Physics::SetGravity({0, -1, 0});
        Physics::SetAutoSimulation(false);
        Physics::IgnoreLayerCollision(Layers::Racer, Layers::Ground);
        EXPECT_NE(PhysicsWorld::Of(&first), nullptr) << "a setting makes the world";
        EXPECT_EQ(Physics::gravity(), glm::vec3(0, -1, 0));
        // Asked with the layers swapped, since the pair has no order.
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::Ground, Layers::Racer));
    }
    Scene second;
    EXPECT_EQ(Physics::gravity(), glm::vec3(0, -9.81f, 0));
    EXPECT_TRUE(Physics::autoSimulation());
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::Racer, Layers::Ground));
    // Checked last, after three settings have been read and have returned their defaults.
    EXPECT_EQ(PhysicsWorld::Of(&second), nullptr) << "reading a setting makes no world";
}

TEST(PhysicsSettingsTest, ASettingWithNoSceneIsDroppedWithAWarning) {
    // The test depends on no scene being alive, so one left over from elsewhere stops it here.
    ASSERT_EQ(Scene::Current(), nullptr);
    std::vector<std::string> warnings;
    const auto token = Log::AddListener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    Physics::SetGravity({0, 5, 0});
    // The listener holds a reference to the local list, so it is removed before that list goes out
    // of scope.
    Log::RemoveListener(token);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"A physics setting was changed with no scene running; the change is dropped"}));
    // With no scene the getter still answers with the default, which also shows that the 5 was not
    // kept.
    EXPECT_EQ(Physics::gravity(), glm::vec3(0, -9.81f, 0));
}

}  // namespace
}  // namespace hopline::platform::testing
