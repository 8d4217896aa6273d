/*
 * Checks how bodies move: falling and resting, the force modes, gravity and drag, locked axes,
 * kinematic moves, teleports and sleep. Changes are made between steps, and the tests read
 * velocity or position both before and after a step, because pushes and MovePosition are expected
 * to wait for it. Expected numbers follow from the step of 0.02 s. Where a test is about one
 * effect, it turns gravity off so that nothing else changes the velocity.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace hopline::platform::testing {
namespace {

using RigidbodyTest = PhysicsScene;

TEST_F(RigidbodyTest, CapsuleDroppedOnABoxComesToRestOnIt) {
    GameObject* ground = Box("ground", {0, 0, 0}, {10, 1, 10});
    GameObject* racer = Racer("racer", {0, 3, 0});
    ASSERT_NE(PhysicsWorld::Of(&scene), nullptr);  // made by the first collider, no set-up needed

    // Three seconds, far more than the fall of 1.5 units takes, so the racer has had time to
    // settle.
    Steps(150);

    const glm::vec3 p = racer->transform()->position();
    // The box's top is at 0.5 and the capsule's centre is half its height of 2 above that.
    EXPECT_NEAR(p.y, 0.5f + 1.0f, 0.05f);
    EXPECT_NEAR(glm::length(racer->GetComponent<Rigidbody>()->velocity()), 0, 0.05f);
    RaycastHit hit;
    // The ray starts inside the racer's own capsule, which is not reported, and reaches 0.1 past
    // the feet to find the ground.
    ASSERT_TRUE(Physics::Raycast(p, {0, -1, 0}, hit, 2.0f / 2 + 0.1f));
    EXPECT_EQ(hit.gameObject(), ground);
    EXPECT_NE(hit.collider->GetComponent<BoxCollider>(), nullptr);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
}

struct ForceCase {
    ForceMode mode;
    float mass;
    float expectedVx;  // after one step of 0.02 s, for a push of 10 along x
};

TEST_F(RigidbodyTest, EachForceModeGivesItsVelocityAfterOneStep) {
    // Force and Impulse are divided by the mass, and Force and Acceleration are multiplied by the
    // step. A force of 10 on mass 2 gives 10 / 2 * 0.02 = 0.1, while an impulse of 10 on it gives
    // 5.
    const ForceCase cases[] = {
        {ForceMode::Force, 1, 10 * kStep},
        {ForceMode::Force, 2, 5 * kStep},
        {ForceMode::Acceleration, 1, 10 * kStep},
        {ForceMode::Acceleration, 2, 10 * kStep},
        {ForceMode::Impulse, 1, 10},
        {ForceMode::Impulse, 2, 5},
        {ForceMode::VelocityChange, 1, 10},
        {ForceMode::VelocityChange, 2, 10},
    };
    std::vector<Rigidbody*> bodies;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Set 10 apart in height, so the bodies cannot touch and disturb each other's velocity.
        GameObject* object = Racer("body" + std::to_string(i), {0, 10.0f * i, 0});
        auto* body = object->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(cases[i].mass);
        // Two halves given between steps add up, and neither shows before the step.
        body->AddForce({5, 0, 0}, cases[i].mode);
        body->AddForce({5, 0, 0}, cases[i].mode);
        EXPECT_EQ(body->velocity(), glm::vec3(0));
        bodies.push_back(body);
    }
    Steps(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bodies[i]->velocity().x, cases[i].expectedVx, 1e-4f);
    }
    Steps(1);  // the pushes were used up by the first step
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(bodies[i]->velocity().x, cases[i].expectedVx, 1e-4f);
}

TEST_F(RigidbodyTest, GravityIsPerBodyAndDragSlowsAsDefined) {
    auto* falling = Racer("falling", {0, 0, 0})->GetComponent<Rigidbody>();
    auto* floating = Racer("floating", {5, 0, 0})->GetComponent<Rigidbody>();
    floating->SetUseGravity(false);
    auto* dragged = Racer("dragged", {10, 0, 0})->GetComponent<Rigidbody>();
    dragged->SetUseGravity(false);
    dragged->SetDrag(10);
    dragged->SetVelocity({4, 0, 0});

    Steps(1);

    EXPECT_NEAR(falling->velocity().y, -9.81f * kStep, 1e-4f);
    EXPECT_EQ(floating->velocity(), glm::vec3(0));
    // One step of drag scales the velocity by 1 - drag * step: 4 * (1 - 10 * 0.02) = 3.2.
    EXPECT_NEAR(dragged->velocity().x, 4 * (1 - 10 * kStep), 1e-4f);
}

TEST_F(RigidbodyTest, ZLockedBodyStaysAtZeroUnderAZForce) {
    GameObject* racer = Racer("racer", {0, 0, 0});
    auto* body = racer->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    for (int i = 0; i < 20; ++i) {
        body->AddForce({1, 0, 50});
        // Pushes along z in two ways each step, so neither a force nor a direct velocity change
        // may leak through the lock.
        body->AddForce({0, 0, 5}, ForceMode::VelocityChange);
        Steps(1);
    }
    // Exact zero is required, since even a tiny drift would add up over a long run.
    EXPECT_EQ(racer->transform()->position().z, 0);
    EXPECT_EQ(body->velocity().z, 0);
    EXPECT_GT(racer->transform()->position().x, 0);  // the free axes still move
    EXPECT_EQ(racer->transform()->rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndFollowsMovePosition) {
    GameObject* racer = Racer("racer", {0, 5, 0});
    auto* body = racer->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_EQ(racer->transform()->position(), glm::vec3(0, 5, 0));  // no gravity, no push

    body->MovePosition({1, 5, 0});
    EXPECT_EQ(racer->transform()->position(), glm::vec3(0, 5, 0));  // only during the next step
    Steps(1);
    EXPECT_EQ(racer->transform()->position(), glm::vec3(1, 5, 0));
    // The velocity of a kinematic body is its move divided by the step: 1 / 0.02 = 50.
    EXPECT_NEAR(body->velocity().x, 1 / kStep, 1e-2f);

    // Back to dynamic: gravity takes it again.
    body->SetIsKinematic(false);
    Steps(5);
    EXPECT_LT(racer->transform()->position().y, 5);
}

TEST_F(RigidbodyTest, KinematicMoverPushesADynamicBodyWithoutBeingPushed) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 10});
    GameObject* pusher = Box("pusher", {-2, 1, 0}, {1, 2, 2});
    auto* mover = pusher->AddComponent<Rigidbody>();
    mover->SetIsKinematic(true);
    GameObject* crate = Racer("crate", {0, 1, 0});
    for (int i = 1; i <= 100; ++i) {
        // Moves 0.05 each step, from x -2 to 3 after 100 steps.
        mover->MovePosition({-2 + 0.05f * i, 1, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 3, 1e-4f);  // on its path, whatever it met
    // The mover's front face ends at 3.5 and the capsule's radius is 0.5, so the crate's centre is
    // expected near 4; the bound leaves 0.1 for contact slack.
    EXPECT_GT(crate->transform()->position().x, 3.9f);         // shoved ahead of it
}

TEST_F(RigidbodyTest, DynamicMovePositionPutsTheBodyThereAtTheNextStep) {
    GameObject* racer = Racer("racer", {0, 0, 0});
    auto* body = racer->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    // With automatic steps off, the call to Simulate below is the one step that takes up the move.
    Physics::SetAutoSimulation(false);
    body->MovePosition({5, 5, 0});
    EXPECT_EQ(body->position(), glm::vec3(0));
    Physics::Simulate(kStep);
    EXPECT_NEAR(body->position().x, 5 + kStep, 1e-5f);  // put there, then moved on with its velocity
    EXPECT_NEAR(body->position().y, 5, 1e-5f);
}

TEST_F(RigidbodyTest, TransformWrittenByGameCodeMovesTheBodyBeforeTheNextStep) {
    Box("ground", {0, 0, 0}, {4, 1, 4});
    GameObject* racer = Racer("racer", {0, 1.5f, 0});
    Steps(20);
    racer->transform()->SetPosition({20, 1.5f, 0});  // a teleport off the ground
    // Queries see the new pose at once.
    EXPECT_FALSE(Physics::Raycast(racer->transform()->position(), {0, -1, 0}, 1.1f));
    Steps(10);
    EXPECT_NEAR(racer->transform()->position().x, 20, 1e-4f);
    // A free fall of 0.2 s covers about 0.2 units, which takes the racer from 1.5 to about 1.3.
    EXPECT_LT(racer->transform()->position().y, 1.4f);  // it falls there
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndWakesOnAPush) {
    Box("ground", {0, 0, 0}, {10, 1, 10});
    auto* body = Racer("racer", {0, 1.5f, 0})->GetComponent<Rigidbody>();
    // Four seconds with nothing acting on the racer but gravity and the ground.
    Steps(200);
    EXPECT_TRUE(body->IsSleeping());
    body->AddForce({2, 0, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(body->velocity().x, 1);
    body->Sleep();
    // Sleep and WakeUp take effect at once, with no step needed in between.
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
}

}  // namespace
}  // namespace hopline::platform::testing
