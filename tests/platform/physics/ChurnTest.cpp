/*
 * Runs a physics scene through 400 frames of random changes and then checks that the world counts
 * as many colliders and bodies as the scene has active ones. A frame makes an object or changes an
 * earlier one, sends queries into the changed world and steps it; during the step, contact
 * call-backs deactivate or destroy further objects. The choices come from one seeded generator,
 * shared with the call-backs, so the order in which contacts arrive also shapes what follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "PhysicsScene.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace hopline::platform::testing {
namespace {

// Bodies, colliders and joints made, switched, moved and destroyed at random between steps and from inside
// contact call-backs: the world must stay consistent (the sanitizer builds catch what a plain run misses).
class Churner : public Component {
public:
    // Borrowed from the test, and must be set before the first step, as the call-backs use it
    // unchecked.
    std::mt19937* random = nullptr;
    void OnTriggerEnter(Collider* other) override {
        if ((*random)() % 7 == 0) other->gameObject()->SetActive(false);
    }
    void OnCollisionEnter(const Collision& c) override {
        // The other object of the contact goes, which can be the ground too, although the ground
        // is not among the objects the frames pick from.
        if ((*random)() % 5 == 0) scene()->Destroy(c.gameObject);
    }
};

class ChurnTest : public PhysicsScene, public ::testing::WithParamInterface<unsigned> {};

TEST_P(ChurnTest, RandomChangesBetweenAndDuringStepsKeepTheWorldConsistent) {
    std::mt19937 random(GetParam());
    // Gives 0 to n - 1, so n must be above zero.
    auto roll = [&](int n) { return static_cast<int>(random() % n); };
    std::vector<Ref<GameObject>> objects;
    Box("ground", {0, -0.5f, 0}, {60, 1, 10});
    for (int frame = 0; frame < 400; ++frame) {
        // Of ten values, 0 to 2 make a racer, 3 makes a trigger volume, and 4 to 9 change an
        // object made before.
        const int action = roll(10);
        const glm::vec3 at(roll(40) - 20.0f, roll(6) + 0.5f, 0);
        if (action < 3) {
            GameObject* object = Racer("r" + std::to_string(frame), at, roll(2) ? Layers::Racer : Layers::Default);
            object->AddComponent<Churner>()->random = &random;
            if (roll(3) == 0) object->GetComponent<Rigidbody>()->SetIsKinematic(true);
            if (roll(3) == 0 && !objects.empty() && objects.back())
                if (auto* above = objects.back()->GetComponent<Rigidbody>()) {
                    // The new racer is not in the list yet, so it cannot be joined to itself. The
                    // latest entry may be a volume without a body, and then no joint is made.
                    auto* joint = object->AddComponent<CharacterJoint>();
                    joint->SetConnectedBody(above);
                    joint->SetUseLimits(roll(2));
                }
            objects.push_back(object);
        } else if (action == 3) {
            GameObject* volume = Box("v" + std::to_string(frame), at, {2, 2, 2}, roll(12), true);
            volume->AddComponent<Churner>()->random = &random;
            if (roll(2)) {
                GameObject* child = scene.CreateGameObject("c", volume->transform());
                child->AddComponent<SphereCollider>()->SetRadius(0.3f);
            }
            objects.push_back(volume);
        } else if (!objects.empty()) {
            GameObject* object = objects[roll(static_cast<int>(objects.size()))].Get();
            // Destroyed objects stay in the list as empty references. Picking one ends the frame
            // here, without queries or a step.
            if (!object) continue;
            switch (action) {
                case 4:
                    scene.Destroy(object);
                    break;
                case 5:
                    object->SetActive(!object->activeSelf());
                    break;
                case 6:
                    object->transform()->SetPosition(at);
                    break;
                case 7:
                    object->SetLayer(roll(12));
                    break;
                case 8:
                    if (auto* body = object->GetComponent<Rigidbody>()) {
                        // The force follows at once, so it also reaches bodies that have just
                        // become kinematic.
                        body->SetIsKinematic(!body->isKinematic());
                        body->AddForce({roll(20) - 10.0f, 5, 0}, ForceMode::VelocityChange);
                    } else if (auto* box = object->GetComponent<BoxCollider>()) {
                        box->SetIsTrigger(!box->isTrigger());
                    }
                    break;
                default:
                    if (auto* collider = object->GetComponent<Collider>()) collider->SetEnabled(!collider->enabled());
                    // Scales by 0.5, 1 or 1.5, whether the collider has just been switched on or
                    // off.
                    object->transform()->SetLocalScale(glm::vec3(0.5f + roll(3) * 0.5f));
                    break;
            }
        }
        // The results are dropped; what counts is that queries run after a change and before the
        // step that follows it.
        Physics::Raycast(at, {0, -1, 0}, 10.0f, LayerMask::AllLayers);
        Physics::OverlapCapsule(at, at + glm::vec3(0, 1, 0), 0.5f);
        Steps(1);
    }
    PhysicsWorld* world = PhysicsWorld::Of(&scene);
    ASSERT_NE(world, nullptr);
    auto enabled = [](auto components) {
        return std::count_if(components.begin(), components.end(),
                             [](Component* c) { return c->isActiveAndEnabled(); });
    };
    // A collider or body left behind by a destroyed or disabled object would make the world's
    // count too high, and one lost on the way too low.
    EXPECT_EQ(world->ColliderCount(), enabled(scene.FindObjectsOfType<Collider>()));
    EXPECT_EQ(world->BodyCount(), enabled(scene.FindObjectsOfType<Rigidbody>()));
}

// The end of the range is left out, so the seeds are 1 to 8, and each is a test of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, ChurnTest, ::testing::Range(1u, 9u));

}  // namespace
}  // namespace hopline::platform::testing
