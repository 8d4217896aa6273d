#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"

namespace hopline::platform::testing {
namespace {

using QueryTest = PhysicsScene;

TEST_F(QueryTest, RaycastFindsTheNearestColliderOnTheMask) {
    GameObject* near = Box("near", {3, 0, 0}, {1, 1, 1}, Layers::Default);
    GameObject* far = Box("far", {6, 0, 0}, {1, 1, 1}, Layers::Ground);
    Box("ignored", {1.5f, 0, 0}, {1, 1, 1}, Layers::IgnoreRaycast);
    Box("volume", {2, 0, 0}, {0.5f, 4, 4}, Layers::Default, true);

    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        float length;
        GameObject* expected;
        const char* volumeName;  // the trigger is hit instead when named
    };
    const Case cases[] = {
        {LayerMask::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, Physics::Infinity, near, nullptr},
        {LayerMask::Of(Layers::Ground), QueryTriggerInteraction::Ignore, Physics::Infinity, far, nullptr},
        {LayerMask::Of(Layers::Ground), QueryTriggerInteraction::Ignore, 5.0f, nullptr, nullptr},
        {LayerMask::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, 10, nullptr, "volume"},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit, c.length, c.mask, c.triggers);
        if (c.volumeName) {
            ASSERT_TRUE(found);
            EXPECT_EQ(hit.gameObject()->name(), c.volumeName);
            continue;
        }
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject(), c.expected);
        EXPECT_NEAR(hit.distance, c.expected->transform()->position().x - 0.5f, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    }
}

TEST_F(QueryTest, RayStartingInsideAColliderDoesNotReportIt) {
    Box("shell", {0, 0, 0}, {2, 2, 2});
    GameObject* wall = Box("wall", {4, 0, 0}, {1, 4, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

TEST_F(QueryTest, RaycastSeesBodiesAndTheirScaledColliders) {
    GameObject* ball = scene.CreateGameObject("ball");
    ball->transform()->SetPosition({0, 5, 0});
    ball->transform()->SetLocalScale({2, 2, 2});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), ball);
    EXPECT_EQ(hit.rigidbody(), ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    // Scaling the object rescales its collider.
    ball->transform()->SetLocalScale({4, 4, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
}

}  // namespace
}  // namespace hopline::platform::testing
