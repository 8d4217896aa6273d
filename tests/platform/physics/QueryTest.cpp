/*
 * Checks what ray casts, box casts and capsule overlaps report about colliders placed at known
 * coordinates. Most expectations are worked out by hand from a box's centre and half its size,
 * then compared with the distance, point, normal and object in the hit. Other tests move, scale,
 * reparent or destroy objects and query again, mostly with no step in between, so the queries
 * themselves have to pick up the change. The Physics calls take no scene argument; they act on the
 * scene the test has set up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"

namespace hopline::platform::testing {
namespace {

using QueryTest = PhysicsScene;

TEST_F(QueryTest, RaycastFindsTheNearestColliderOnTheMask) {
    GameObject* near = Box("near", {3, 0, 0}, {1, 1, 1}, Layers::Default);
    GameObject* far = Box("far", {6, 0, 0}, {1, 1, 1}, Layers::Ground);
    // Spans x 1 to 2, which makes it the first box on the ray; a hit on "near" therefore shows
    // that the default raycast mask leaves this layer out.
    Box("ignored", {1.5f, 0, 0}, {1, 1, 1}, Layers::IgnoreRaycast);
    // Spans x 1.75 to 2.25, in front of "near", so whether triggers count decides which of the two
    // is reported.
    Box("volume", {2, 0, 0}, {0.5f, 4, 4}, Layers::Default, true);

    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        float length;
        GameObject* expected;
        const char* volumeName;  // the trigger is hit instead when named
    };
    // With the Ground mask the ray passes "near" and reaches "far" at 5.5, so a length of 5 falls
    // short. The last case lets triggers count and meets the volume first.
    const Case cases[] = {
        {LayerMask::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, Physics::Infinity, near, nullptr},
        {LayerMask::Of(Layers::Ground), QueryTriggerInteraction::Ignore, Physics::Infinity, far, nullptr},
        {LayerMask::Of(Layers::Ground), QueryTriggerInteraction::Ignore, 5.0f, nullptr, nullptr},
        {LayerMask::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, 10, nullptr, "volume"},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2, yet distances are expected in world units: "near" is met at
        // 3 - 0.5 = 2.5, not at 1.25.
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
    // The wall's near face is at 4 - 0.5 = 3.5. The shell spans -1 to 1 around the origin and must
    // not hide it.
    GameObject* wall = Box("wall", {4, 0, 0}, {1, 4, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

// Boxes laid out apart from each other, each met by the rays of the tests below.
class BoxRayTest : public PhysicsScene {
protected:
    void SetUp() override {
        Box("cube", {0, 0, 0}, {2, 2, 2});
        Box("ramp", {20, 0, 0}, {10, 1, 4})->transform()->SetLocalEulerAngles({0, 0, 30});
        // Scaled, turned a quarter about z and off-centre: spans x 38..42, y 10..12, z -1..1.
        GameObject* post = Box("post", {40, 10, 0}, {1, 1, 1});
        post->transform()->SetLocalScale({2, 4, 2});
        post->transform()->SetLocalEulerAngles({0, 0, 90});
        // The offset of 0.5 is scaled by 2 to 1 and then turned from x to y, which puts the box's
        // centre at y 11.
        post->GetComponent<BoxCollider>()->SetCenter({0.5f, 0, 0});
        // Two boxes of one body: the engine holds them as parts of one shape.
        GameObject* cart = Box("cart", {60, 0, 0}, {1, 1, 1});
        GameObject* top = Box("cart top", {60, 3, 0}, {1, 1, 1});
        top->transform()->SetParent(cart->transform());
        // The body sits on the parent alone, and the child's collider belongs to it through the
        // hierarchy.
        cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }

    static constexpr float kCos30 = 0.8660254f;
    // A turn of 30 degrees about z takes (0, 1, 0) to (-sin 30, cos 30, 0).
    const glm::vec3 rampUp{-0.5f, kCos30, 0};  // the ramp's top face, tilted up towards +x
};

TEST_F(BoxRayTest, RaysMeetBoxesWhereTheGeometrySays) {
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float length;
        const char* expected;  // null: no hit
        // Distance and normal are not read in the cases that expect no hit.
        float distance;
        glm::vec3 normal;
    };
    // The cube's faces are at 1 from the origin. The slanting ray goes (2, -1) to reach x = -1 at
    // y = -0.5, a length of the square root of 5. The ramp's top face satisfies -0.5x + cos30 * y
    // = 0.5 about its centre, so at x = 1 it lies at y = 1 / cos30, about 1.155, and the ray from
    // y 5 travels about 3.845. Its lower face at x = 0 lies at -0.5 / cos30. A start on a face
    // counts as no hit in either direction, while a ray running along a face or an edge does hit.
    const Case cases[] = {
        {"head on", {-5, 0, 0}, {1, 0, 0}, 10, "cube", 4, {-1, 0, 0}},
        {"slanting", {-3, 0.5f, 0}, {2, -1, 0}, 10, "cube", std::sqrt(5.0f), {-1, 0, 0}},
        {"short of it", {-5, 0, 0}, {1, 0, 0}, 3.9f, nullptr, 0, {}},
        {"from inside", {0, 0, 0}, {0, 1, 0}, Physics::Infinity, nullptr, 0, {}},
        {"from its face inwards", {-1, 0, 0}, {1, 0, 0}, 10, nullptr, 0, {}},
        {"from its face outwards", {-1, 0, 0}, {-1, 0, 0}, 10, nullptr, 0, {}},
        {"grazing the top face", {-5, 1, 0}, {1, 0, 0}, 10, "cube", 4, {-1, 0, 0}},
        {"along an edge", {-5, 1, 1}, {1, 0, 0}, 10, "cube", 4, {-1, 0, 0}},
        {"parallel just above", {-5, 1.01f, 0}, {1, 0, 0}, 10, nullptr, 0, {}},
        {"tilted from above", {21, 5, 0}, {0, -1, 0}, Physics::Infinity, "ramp", 5 - 1 / kCos30, rampUp},
        {"tilted from below", {20, -5, 0}, {0, 1, 0}, Physics::Infinity, "ramp", 5 - 0.5f / kCos30, -rampUp},
        {"scaled and turned, from above", {40, 20, 0}, {0, -1, 0}, Physics::Infinity, "post", 8, {0, 1, 0}},
        {"scaled and turned, from the side", {50, 11.5f, 0.5f}, {-1, 0, 0}, 20, "post", 8, {1, 0, 0}},
        {"scaled and turned, passing beside", {50, 11, 1.5f}, {-1, 0, 0}, 20, nullptr, 0, {}},
        {"a body's upper part", {60, 10, 0}, {0, -1, 0}, Physics::Infinity, "cart top", 6.5f, {0, 1, 0}},
        {"a body's lower part", {60, 2, 0}, {0, -1, 0}, Physics::Infinity, "cart", 1.5f, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.length);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        // The collider's name is compared because two boxes share one body, and the hit has to
        // tell "cart top" from "cart".
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 2e-5f);
        // The direction is normalized first, since the slanting case passes a vector that is not
        // of unit length.
        const glm::vec3 point = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_NEAR(glm::length(hit.point - point), 0, 2e-5f);
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0, 1e-5f);
    }
}

TEST_F(BoxRayTest, LongAndShortRaysAlongOneLineMeetABoxAtTheSamePoint) {
    RaycastHit shortest;
    // The ramp is met after about 3.845, so 3.9 is barely long enough to reach it.
    ASSERT_TRUE(Physics::Raycast({21, 5, 0}, {0, -1, 0}, shortest, 3.9f));
    for (const float length : {4.0f, 50.0f, 5000.0f, Physics::Infinity}) {
        SCOPED_TRACE(length);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({21, 5, 0}, {0, -1, 0}, hit, length));
        // Compared exactly, without a tolerance: the length may decide whether there is a hit, but
        // must not change a single bit of where it is.
        EXPECT_EQ(hit.distance, shortest.distance);
        EXPECT_EQ(hit.point, shortest.point);
        EXPECT_EQ(hit.normal, shortest.normal);
    }
}

TEST_F(QueryTest, StaticCollidersTurnAndMoveWithTheirParent) {
    GameObject* course = scene.CreateGameObject("course");
    GameObject* ramp = Box("ramp", {0, 0, 0}, {10, 1, 4});
    ramp->transform()->SetParent(course->transform());
    ramp->transform()->SetLocalEulerAngles({0, 0, 30});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.normal.x, -0.5f, 1e-3f);  // tilted up towards +x
    EXPECT_NEAR(hit.normal.y, std::sqrt(3.0f) / 2, 1e-3f);

    course->transform()->SetPosition({100, 0, 0});
    // No step runs between moving the parent and this ray. The ramp reaches less than 6 units to
    // either side of its centre, so nothing is left at x 0.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(Physics::Raycast({100, 5, 0}, {0, -1, 0}, hit));
}

TEST_F(QueryTest, CollidersFollowTheirParentsAcrossReparentingAndStayWhenLeftBehind) {
    GameObject* rail = scene.CreateGameObject("rail");
    GameObject* cart = scene.CreateGameObject("cart");
    GameObject* box = Box("box", {0, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    // The box has been queried once already, so its collider must take up a parent that it gains
    // later.
    box->transform()->SetParent(cart->transform());
    cart->transform()->SetParent(rail->transform());
    rail->transform()->SetPosition({20, 0, 0});  // two levels above the box
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(Physics::Raycast({20, 5, 0}, {0, -1, 0}, hit));

    box->transform()->SetParent(nullptr);  // keeps its place in the world
    rail->transform()->SetPosition({40, 0, 0});
    // The box stays at x 20, where it was released, although its former grandparent has moved on
    // to 40.
    EXPECT_TRUE(Physics::Raycast({20, 5, 0}, {0, -1, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({40, 5, 0}, {0, -1, 0}, hit));
}

TEST_F(QueryTest, AColliderMovedAndDestroyedBeforeTheWorldLooksIsGone) {
    GameObject* box = Box("box", {0, 0, 0}, {1, 1, 1});
    // Gives physics a step with the box at its first place, so the later move is a change to a
    // collider it already holds.
    Steps(1);
    box->transform()->SetPosition({10, 0, 0});
    scene.Destroy(box);
    scene.RunFrame(0);  // no physics step: the move is still unseen when the box goes
    RaycastHit hit;
    // Both places are probed: the new one, in case the pending move is still applied, and the old
    // one, in case the box is left behind.
    EXPECT_FALSE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
}

TEST_F(QueryTest, ShapesTakeTheirCentreAxisAndScaleFromTheirObject) {
    GameObject* box = Box("box", {0, 10, 0}, {1, 1, 1});
    box->transform()->SetLocalScale({2, 2, 2});
    box->GetComponent<BoxCollider>()->SetCenter({1, 0, 0});  // scaled with the object: 2 units over
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 10, 0}, {1, 0, 0}, hit));
    // The centre is 2 over and the half size is 0.5 * 2 = 1, so the near face is at x = 1.
    EXPECT_NEAR(hit.point.x, 1, 1e-3f);

    struct Case {
        int axis;
        glm::vec3 scale;
        float radius, height;
        float reachX;  // where a ray along -x from far out meets the capsule, half its extent along x
    };
    // Half the scaled height gives the reach when lying: 4 / 2 = 2, and 4 * 2 / 2 = 4 with x
    // scaled by 2. Standing, the reach is the radius: 0.5 * 3 = 1.5. A height of 0.4 is less than
    // twice the radius, so the ball's 0.5 remains.
    const Case cases[] = {
        {0, {1, 1, 1}, 0.5f, 4, 2},        // lying along x: tip to tip 4
        {0, {2, 1, 1}, 0.5f, 4, 4},        // the height scales with its own axis
        {1, {3, 1, 1}, 0.5f, 4, 1.5f},     // standing: the radius takes the larger cross scale
        {1, {1, 1, 1}, 0.5f, 0.4f, 0.5f},  // shorter than its width: a ball
    };
    for (const Case& c : cases) {
        // A scene for each case keeps the capsule of the case before out of the ray's way. The
        // query has to act on this newer scene, although the fixture's own still exists.
        Scene local;
        GameObject* object = local.CreateGameObject("capsule");
        object->transform()->SetLocalScale(c.scale);
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetDirection(c.axis);
        capsule->SetRadius(c.radius);
        capsule->SetHeight(c.height);
        ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, hit));
        EXPECT_NEAR(hit.point.x, c.reachX, 1e-3f) << c.axis << " " << c.scale.x;
    }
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
    // The radius is 0.5 * 2 = 1, so the ball's underside is at 5 - 1 = 4. At scale 4 the radius is
    // 2 and the underside drops to 3, with no step run in between.
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    // Scaling the object rescales its collider.
    ball->transform()->SetLocalScale({4, 4, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
}

TEST_F(QueryTest, BoxCastWithAFlatBoxFindsAWallAheadWithinItsLength) {
    GameObject* wall = Box("wall", {3, 1, 0}, {1, 4, 4}, Layers::Ground);
    // With no extent along x or z the box is an upright line from y -0.8 to 0.8, a shape the sweep
    // has to accept.
    const glm::vec3 segment(0, 0.4f * 2, 0);  // the wall probe of a racer of height 2
    struct Case {
        glm::vec3 halfExtents;
        float length;
        bool hits;
    };
    // The wall's near face is at x 2.5. The flat shapes need a length of 2.5, so 3 is enough and 2
    // is not; the box with half size 0.5 touches after 2, within its 2.1.
    const Case cases[] = {
        {segment, 3, true},
        {segment, 2, false},               // the wall is beyond the length
        {glm::vec3(0), 3, true},           // a point sweeps like a ray
        {{0.5f, 0.5f, 0.5f}, 2.1f, true},  // a real box reaches the wall half a unit sooner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        RaycastHit hit;
        const bool found = Physics::BoxCast({0, 0, 0}, c.halfExtents, {1, 0, 0}, hit, glm::quat(1, 0, 0, 0), c.length,
                                            LayerMask::Of(Layers::Ground));
        ASSERT_EQ(found, c.hits);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject(), wall);
        // The distance is how far the box's centre travels, so its half size along x is taken off,
        // while the contact point stays on the wall's face.
        EXPECT_NEAR(hit.distance, 2.5f - c.halfExtents.x, 2e-3f);
        EXPECT_NEAR(hit.point.x, 2.5f, 2e-3f);
        EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    }
    // The mask leaves the wall out.
    RaycastHit hit;
    EXPECT_FALSE(
        Physics::BoxCast({0, 0, 0}, segment, {1, 0, 0}, hit, glm::quat(1, 0, 0, 0), 3, LayerMask::Of(Layers::Default)));
}

TEST_F(QueryTest, BoxCastTurnsTheBoxByItsOrientation) {
    Box("lintel", {3, 1.5f, 0}, {1, 1, 4});  // spans y 1..2
    // Reaches up to y 1.2, which is 0.2 into the lintel's underside at y 1.
    const glm::vec3 standing(0, 1.2f, 0);
    RaycastHit hit;
    EXPECT_TRUE(Physics::BoxCast({0, 0, 0}, standing, {1, 0, 0}, hit, glm::quat(1, 0, 0, 0), 5));
    // Laid along z by a quarter turn about x, the segment passes under it.
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    // The turn leaves the segment no height, so it travels at y 0, a full unit below the lintel.
    EXPECT_FALSE(Physics::BoxCast({0, 0, 0}, standing, {1, 0, 0}, hit, quarter, 5));
}

TEST_F(QueryTest, OverlapCapsuleFindsTaggedVolumesAndLeavesLayerTwoOutWhenAsked) {
    GameObject* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10}, Layers::Ground);
    GameObject* marker = Box("marker", {0, 1, 0}, {1, 1, 1}, Layers::Default, true);
    marker->SetTag("RootMotion");
    Box("hidden", {0, 1, 0}, {2, 2, 2}, Layers::IgnoreRaycast, true);
    GameObject* other = Racer("other", {0.5f, 1, 0});
    other->GetComponent<Rigidbody>()->SetIsKinematic(true);
    Box("far", {5, 1, 0}, {1, 1, 1});

    // The capsule spans y 0 to 2 with its round ends, so it touches the ground's top face at y 0
    // in one point, and that counts as an overlap. "far" starts at x 4.5 and stays out.
    const auto found =
        Physics::OverlapCapsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, LayerMask::Except(Layers::IgnoreRaycast));
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->gameObject(), other);  // moving bodies before static geometry
    // The order of the two static results is left open, so they are counted and not compared by
    // index.
    std::vector<GameObject*> statics{found[1]->gameObject(), found[2]->gameObject()};
    EXPECT_TRUE(std::count(statics.begin(), statics.end(), ground) == 1);
    EXPECT_TRUE(std::count(statics.begin(), statics.end(), marker) == 1);
    const bool tagged =
        std::any_of(found.begin(), found.end(), [](Collider* c) { return c->gameObject()->CompareTag("RootMotion"); });
    EXPECT_TRUE(tagged);

    // The hidden volume joins the other three.
    EXPECT_EQ(Physics::OverlapCapsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f).size(), 4u);  // all layers
    // Without triggers the marker and the hidden volume drop out, which leaves the ground and the
    // other racer.
    EXPECT_EQ(
        Physics::OverlapCapsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, LayerMask::AllLayers, QueryTriggerInteraction::Ignore)
            .size(),
        2u);
    EXPECT_TRUE(Physics::OverlapCapsule({20, 0.5f, 0}, {20, 1.5f, 0}, 0.5f).empty());
}

}  // namespace
}  // namespace hopline::platform::testing
