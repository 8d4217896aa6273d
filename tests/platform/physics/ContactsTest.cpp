#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "platform/physics/LayerMask.h"

namespace hopline::platform::testing {
namespace {

using ContactsTest = PhysicsScene;
using Log = std::vector<std::string>;

// The lines of one object, without repeats, so a sequence reads enter, stay, exit.
Log Collapsed(const Log& log, const std::string& object) {
    Log out;
    for (const std::string& line : log)
        if (line.rfind(object + " ", 0) == 0 && (out.empty() || out.back() != line)) out.push_back(line);
    return out;
}

TEST_F(ContactsTest, BodyPassingThroughATriggerGetsEnterStayExitOnBothSides) {
    GameObject* volume = Box("volume", {5, 0, 0}, {2, 2, 2}, Layers::AITrigger, true);
    GameObject* racer = Racer("racer", {0, 0, 0});
    auto* body = racer->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({10, 0, 0});
    Listen(volume);
    Listen(racer);

    Steps(100);

    EXPECT_EQ(Collapsed(log, "racer"),
              (Log{"racer trigger-enter volume", "racer trigger-stay volume", "racer trigger-exit volume"}));
    EXPECT_EQ(Collapsed(log, "volume"),
              (Log{"volume trigger-enter racer", "volume trigger-stay racer", "volume trigger-exit racer"}));
    // Both sides hear of each step's contact in the same order: the collider made first, first.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "volume trigger-enter racer");
    EXPECT_EQ(log[1], "racer trigger-enter volume");
    // A stay on every step while inside: the 3 units of overlap take 15 steps at 10 units/s.
    const auto stays = std::count(log.begin(), log.end(), "racer trigger-stay volume");
    EXPECT_GE(stays, 13);
    EXPECT_LE(stays, 16);
    EXPECT_EQ(body->velocity(), glm::vec3(10, 0, 0));  // a trigger stops nothing
}

TEST_F(ContactsTest, DestroyingOrDeactivatingAVolumeSendsExit) {
    GameObject* first = Box("first", {0, 0, 0}, {4, 4, 4}, 0, true);
    GameObject* second = Box("second", {0, 0, 0}, {4, 4, 4}, 0, true);
    GameObject* racer = Racer("racer", {0, 0, 0});
    racer->GetComponent<Rigidbody>()->SetIsKinematic(true);  // a kinematic racer still meets static volumes
    Listen(racer);
    Steps(2);
    ASSERT_EQ(std::count(log.begin(), log.end(), "racer trigger-enter first"), 1);
    ASSERT_EQ(std::count(log.begin(), log.end(), "racer trigger-enter second"), 1);
    log.clear();

    scene.Destroy(first);
    second->SetActive(false);
    EXPECT_EQ(log, (Log{"racer trigger-exit second"}));  // at once: the object is gone from the world
    Steps(1);                                            // the destroyed one works to the end of the frame, then leaves
    EXPECT_EQ(log, (Log{"racer trigger-exit second", "racer trigger-stay first", "racer trigger-exit first"}));
    log.clear();

    second->SetActive(true);
    Steps(1);
    EXPECT_EQ(log, (Log{"racer trigger-enter second"}));
}

// Deactivates whatever enters its object's trigger.
class Trap : public Component {
public:
    void OnTriggerEnter(Collider* other) override { other->gameObject()->SetActive(false); }
};

TEST_F(ContactsTest, ObjectDeactivatedByAnEnterCallBackGetsNoExitForAnEnterItNeverHad) {
    GameObject* trap = Box("trap", {0, 0, 0}, {4, 4, 4}, 0, true);
    trap->AddComponent<Trap>();
    Listen(trap);
    GameObject* racer = Racer("racer", {0, 0, 0});
    racer->GetComponent<Rigidbody>()->SetUseGravity(false);
    Listen(racer);
    Steps(2);
    EXPECT_FALSE(racer->activeSelf());
    EXPECT_EQ(log, (Log{"trap trigger-enter racer", "trap trigger-exit racer"}));
}

TEST_F(ContactsTest, RacersPassThroughEachOtherButNotThroughOtherBodies) {
    auto run = [this](int layer) {
        GameObject* a = Racer("a", {0, 0, 0}, layer);
        GameObject* b = Racer("b", {3, 0, 0}, layer);
        for (GameObject* o : {a, b}) o->GetComponent<Rigidbody>()->SetUseGravity(false);
        a->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
        b->GetComponent<Rigidbody>()->SetVelocity({-5, 0, 0});
        Steps(60);
        const bool passed = a->transform()->position().x > b->transform()->position().x;
        scene.Destroy(a);
        scene.Destroy(b);
        Steps(1);
        return passed;
    };
    EXPECT_TRUE(run(Layers::Racer));
    EXPECT_FALSE(run(Layers::Default));
}

TEST_F(ContactsTest, LayerMatrixCanBeChangedAndGoesBackWithANewScene) {
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::Racer, Layers::Racer));
    Physics::IgnoreLayerCollision(Layers::Racer, Layers::Ground);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::Ground, Layers::Racer));
    Box("ground", {0, 0, 0}, {10, 1, 10}, Layers::Ground);
    GameObject* racer = Racer("racer", {0, 2, 0}, Layers::Racer);
    Steps(50);
    EXPECT_LT(racer->transform()->position().y, 0);  // fell through

    Scene next;  // a new scene starts from the default settings
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::Racer, Layers::Ground));
}

TEST_F(ContactsTest, SolidContactReportsEnterWithPointsAndExitWhenItEnds) {
    GameObject* ground = Box("ground", {0, 0, 0}, {10, 1, 10});
    GameObject* racer = Racer("racer", {0, 2, 0});
    ContactLog* listener = Listen(racer);
    Listen(ground);
    Steps(60);
    EXPECT_EQ(log, (Log{"ground collision-enter racer", "racer collision-enter ground"}));
    const Collision& hit = listener->lastCollision;
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3f);  // out of the ground, towards the racer
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.02f);
    EXPECT_LT(hit.relativeVelocity.y, 0);  // the ground "rises" towards the falling racer

    log.clear();
    racer->GetComponent<Rigidbody>()->SetVelocity({0, 8, 0});
    Steps(20);
    EXPECT_EQ(log, (Log{"ground collision-exit racer", "racer collision-exit ground"}));
}

TEST_F(ContactsTest, LayerChangedAtRunTimeTakesEffectOnTheNextStep) {
    GameObject* a = Racer("a", {0, 0, 0}, Layers::Racer);
    GameObject* b = Racer("b", {1.5f, 0, 0}, Layers::Racer);
    for (GameObject* o : {a, b}) o->GetComponent<Rigidbody>()->SetUseGravity(false);
    Listen(a);
    a->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    Steps(10);  // already overlapping as racers
    a->SetLayer(Layers::Default);
    Steps(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a collision-enter b"), 1);
}

TEST_F(ContactsTest, TriggerCarriedByABodyMeetsARacer) {
    // A rope segment: a dynamic body whose only collider is a trigger, hanging from nothing here, beside the
    // rope's exit and a block; on the rope layer it meets the racer and neither of the others.
    GameObject* segment = scene.CreateGameObject("segment");
    segment->SetLayer(Layers::Rope);
    segment->transform()->SetPosition({3, 0, 0});
    Box("exit", {3, 0.5f, 0}, {1, 1, 1}, Layers::Default, true);
    Box("block", {3, -0.5f, 0}, {1, 1, 1}, Layers::Ground);
    Listen(segment);
    segment->AddComponent<CapsuleCollider>()->SetIsTrigger(true);
    auto* segmentBody = segment->AddComponent<Rigidbody>();
    segmentBody->SetUseGravity(false);
    GameObject* racer = Racer("racer", {0, 0, 0}, Layers::Racer);
    auto* body = racer->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({5, 0, 0});
    Listen(racer);
    Steps(30);
    EXPECT_EQ(std::count(log.begin(), log.end(), "racer trigger-enter segment"), 1);
    for (const std::string& line : Collapsed(log, "segment"))
        EXPECT_EQ(line.substr(line.rfind(' ') + 1), "racer") << line;
    EXPECT_EQ(segmentBody->velocity(), glm::vec3(0));  // it pushed nothing
    // The trigger follows its body.
    segmentBody->SetVelocity({0, 20, 0});
    Steps(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "racer trigger-exit segment"), 1);
}

TEST_F(ContactsTest, TriggerOfAKinematicMoverMeetsWhatItArrivesAtInTheSameStep) {
    Box("post", {10, 0, 0}, {1, 1, 1});
    GameObject* mover = Box("mover", {0, 0, 0}, {1, 1, 1}, 0, true);
    auto* body = mover->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    Listen(mover);
    Steps(1);
    body->MovePosition({10, 0, 0});
    Steps(1);
    EXPECT_EQ(log, (Log{"mover trigger-enter post"}));
}

TEST_F(ContactsTest, ChildCollidersJoinTheirParentsBodyAndReportThemselves) {
    GameObject* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* cart = scene.CreateGameObject("cart");
    cart->transform()->SetPosition({0, 2, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    GameObject* wheel = scene.CreateGameObject("wheel", cart->transform());
    wheel->transform()->SetLocalPosition({0, -0.5f, 0});
    wheel->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    Listen(cart);
    Listen(ground);

    Steps(100);

    EXPECT_EQ(wheel->GetComponent<BoxCollider>()->attachedRigidbody(), body);
    EXPECT_NEAR(cart->transform()->position().y, 1, 0.02f);  // the wheel stands on the ground
    EXPECT_NEAR(wheel->transform()->position().y, 0.5f, 0.02f);
    // The body's object hears of its child's contact; the ground is told the wheel touched it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "cart collision-enter ground"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ground collision-enter wheel"), 1);
}

TEST_F(ContactsTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    auto run = [this](CollisionDetectionMode mode) {
        GameObject* wall = Box("wall", {5, 0, 0}, {0.1f, 4, 4});
        GameObject* racer = Racer("racer", {0, 0, 0});
        auto* body = racer->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetCollisionDetectionMode(mode);
        body->SetVelocity({150, 0, 0});  // three units a step
        Steps(10);
        const float x = racer->transform()->position().x;
        scene.Destroy(wall);
        scene.Destroy(racer);
        Steps(1);
        return x;
    };
    EXPECT_GT(run(CollisionDetectionMode::Discrete), 5);
    EXPECT_LT(run(CollisionDetectionMode::Continuous), 5);

    // The sweep keeps to the layer matrix: a fast racer still passes through another one.
    GameObject* still = Racer("still", {5, 0, 0}, Layers::Racer);
    GameObject* fast = Racer("fast", {0, 0, 0}, Layers::Racer);
    for (GameObject* o : {still, fast}) o->GetComponent<Rigidbody>()->SetUseGravity(false);
    fast->GetComponent<Rigidbody>()->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    fast->GetComponent<Rigidbody>()->SetVelocity({150, 0, 0});
    Steps(10);
    EXPECT_GT(fast->transform()->position().x, 20);
}

}  // namespace
}  // namespace hopline::platform::testing
