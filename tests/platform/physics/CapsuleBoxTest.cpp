/*
 * Compares a capsule against box contact algorithm with the one the physics engine would pick
 * itself, then watches the same kind of pair in a running scene. The first test builds a pair by
 * hand for each pose, runs both algorithms on it in both orders, and compares the deepest contact
 * of each. The second drops racers onto blocks and checks the reported collision and the height at
 * which they come to rest.
 */
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "PhysicsScene.h"
#include "platform/physics/CapsuleBoxAlgorithm.h"

namespace hopline::platform::testing {
namespace {

// The deepest point a pair test left in its manifold, seen from the box whichever way round the pair came.
struct Touch {
    // Negative when the shapes overlap, so the deepest contact is the one with the smallest value.
    btScalar distance;
    btVector3 normal;  // from the box towards the capsule
    btVector3 onBox;
};

// The shape is borrowed and has to outlive the run; the first test shares one capsule among its
// rows.
struct Body {
    btCollisionShape* shape;
    btTransform pose;
};

// Runs one pair test the way the world's narrow phase does, in the given order.
class PairRun {
public:
    explicit PairRun(btCollisionDispatcher& dispatcher) : _dispatcher(dispatcher) {}

    // Gives the deepest contact, or nothing if no manifold holds one. A null create function
    // selects the dispatcher's own algorithm for the pair. The collision objects are made anew on
    // each call, so no contact carries over from an earlier run.
    std::optional<Touch> Run(btCollisionAlgorithmCreateFunc* ours, const Body& capsule, const Body& box,
                             bool boxFirst) {
        btCollisionObject capsuleObject, boxObject;
        capsuleObject.setCollisionShape(capsule.shape);
        capsuleObject.setWorldTransform(capsule.pose);
        boxObject.setCollisionShape(box.shape);
        boxObject.setWorldTransform(box.pose);
        // The wrapper refers to the object and the pose instead of copying them, so both must live
        // until the algorithm is done. The two -1 say that the shape is not a part of a larger
        // one.
        const btCollisionObjectWrapper capsuleWrap(nullptr, capsule.shape, &capsuleObject, capsule.pose, -1, -1);
        const btCollisionObjectWrapper boxWrap(nullptr, box.shape, &boxObject, box.pose, -1, -1);
        const btCollisionObjectWrapper* first = boxFirst ? &boxWrap : &capsuleWrap;
        const btCollisionObjectWrapper* second = boxFirst ? &capsuleWrap : &boxWrap;

        btCollisionAlgorithmConstructionInfo info;
        info.m_dispatcher1 = &_dispatcher;
        info.m_manifold = nullptr;
        btCollisionAlgorithm* algorithm =
            ours ? ours->CreateCollisionAlgorithm(info, first, second)
                 : _dispatcher.findAlgorithm(first, second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        // Needs the same order as the algorithm was created with, since it decides which body is A
        // and which is B.
        btManifoldResult result(first, second);
        algorithm->processCollision(first, second, btDispatcherInfo(), &result);
        btManifoldArray manifolds;
        algorithm->getAllContactManifolds(manifolds);
        std::optional<Touch> deepest;
        for (int m = 0; m < manifolds.size(); ++m) {
            const btPersistentManifold* manifold = manifolds[m];
            // The engine's normal points from B to A. With the capsule as A it already leads from
            // the box to the capsule, and the point on B is the box's; with the box as A the
            // normal is turned round and the point on A is taken.
            const bool capsuleIsA = manifold->getBody0() == &capsuleObject;
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                const btManifoldPoint& p = manifold->getContactPoint(i);
                // Of equally deep contacts the first one found is kept.
                if (deepest && deepest->distance <= p.getDistance()) continue;
                deepest = capsuleIsA ? Touch{p.getDistance(), p.m_normalWorldOnB, p.getPositionWorldOnB()}
                                     : Touch{p.getDistance(), -p.m_normalWorldOnB, p.getPositionWorldOnA()};
            }
        }
        // The algorithm lives in memory from the dispatcher, so it is destroyed by hand and its
        // memory handed back, in that order. The contact was copied out before, because the
        // manifold may go with the algorithm.
        algorithm->~btCollisionAlgorithm();
        _dispatcher.freeCollisionAlgorithm(algorithm);
        return deepest;
    }

private:
    btCollisionDispatcher& _dispatcher;
};

// The angle is in degrees here, and is turned into the radians that the quaternion takes.
btTransform Pose(const btVector3& at, const btVector3& axis = {0, 0, 1}, btScalar degrees = 0) {
    return btTransform(btQuaternion(axis, degrees * SIMD_PI / 180), at);
}

// The racer's capsule: radius 0.5, height 2 from cap to cap.
constexpr btScalar kRadius = 0.5f;
constexpr btScalar kShaft = 1.0f;

TEST(CapsuleBoxTest, MeetsBoxesWhereTheEnginesGeneralTestDoes) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btCapsuleShape capsule(kRadius, kShaft);
    btBoxShape block(btVector3(2, 0.5f, 2));  // top face at y = 0.5
    btBoxShape scaled(btVector3(1, 0.5f, 1));
    // The halves become 2, 0.5 and 3. The row for this box stands at x = 1.8 and z = 2.5, beyond
    // the unscaled halves of 1, so an algorithm that ignored the scaling would miss the face.
    scaled.setLocalScaling(btVector3(2, 1, 3));
    // The breaking threshold is 0.02: a racer 0.015 above a block is touching it, one 0.025 above is not.
    struct Case {
        const char* name;
        btVector3 at;
        // Gives the turn alone; its origin is overwritten with the capsule's centre.
        btTransform capsuleTilt;
        btBoxShape* box;
        btTransform boxPose;
        bool touches;
        bool uniquePoint;  // a capsule lying along a face touches it along a line, any point of which will do
    };
    const btTransform upright = btTransform::getIdentity();
    const btTransform level = btTransform::getIdentity();
    // An upright capsule reaches 1 below its centre, so it rests on the top face at y = 1.5. At
    // the corner, the lower cap's centre is 0.25 away on each axis, 0.433 in all, which sinks the
    // cap 0.067 into the box.
    const Case cases[] = {
        {"above a face", {0.3f, 1.5f + 0.01f, -0.4f}, upright, &block, level, true, true},
        {"just inside the threshold", {0, 1.5f + 0.015f, 0}, upright, &block, level, true, true},
        {"just beyond the threshold", {0, 1.5f + 0.025f, 0}, upright, &block, level, false, true},
        {"slightly sunk into a face", {1, 1.5f - 0.05f, 1}, upright, &block, level, true, true},
        {"beside a face", {2.5f - 0.01f, 0.2f, 0}, upright, &block, level, true, false},
        {"at an edge", {2.3f, 1.3f, 0}, upright, &block, level, true, true},
        {"at a corner", {2.25f, 1.25f, 2.25f}, upright, &block, level, true, true},
        {"on a rotated box", {0.4f, 1.6f, 0}, upright, &block, Pose({0, 0, 0}, {0, 0, 1}, 20), true, true},
        {"tilted across an edge", {2.2f, 1.0f, 0.3f}, Pose({0, 0, 0}, {1, 0, -1}, 75), &block, level, true, true},
        {"on a scaled box", {1.8f, 1.5f - 0.02f, 2.5f}, upright, &scaled, level, true, true},
        {"deep in a box", {0.5f, 0.6f, 0}, upright, &block, level, true, true},
        {"deep in a rotated box", {-0.2f, 0.5f, 0.1f}, upright, &block, Pose({0, 0, 0}, {1, 0, 0}, 10), true, true},
        {"deep across an edge", {1.925f, 0.425f, 0.3f}, Pose({0, 0, 0}, {0, 0, 1}, 45), &block, level, true, true},
        {"far from a box", {6, 3, 0}, upright, &block, level, false, true},
    };
    // The flag must match the order in which the pair is passed, so there is one creator for each
    // order.
    CapsuleBoxAlgorithm::CreateFunc capsuleFirst(false), boxFirst(true);
    PairRun run(dispatcher);
    for (const Case& c : cases) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (swapped ? ", box first" : ", capsule first"));
            btTransform capsulePose = c.capsuleTilt;
            capsulePose.setOrigin(c.at);
            const Body capsuleBody{&capsule, capsulePose}, boxBody{c.box, c.boxPose};
            const std::optional<Touch> engine = run.Run(nullptr, capsuleBody, boxBody, swapped);
            const std::optional<Touch> ours =
                run.Run(swapped ? &boxFirst : &capsuleFirst, capsuleBody, boxBody, swapped);
            // Holding the engine to the table as well shows a wrong row as such, and makes sure
            // there is a contact to compare below.
            ASSERT_EQ(engine.has_value(), c.touches);
            ASSERT_EQ(ours.has_value(), c.touches);
            if (!c.touches) continue;
            EXPECT_NEAR(ours->distance, engine->distance, 1e-3f);
            EXPECT_GT(ours->normal.dot(engine->normal), 0.999f)
                << ours->normal.x() << " " << ours->normal.y() << " " << ours->normal.z() << " vs "
                << engine->normal.x() << " " << engine->normal.y() << " " << engine->normal.z();
            // The product above would also pass for a normal that is too long.
            EXPECT_NEAR(ours->normal.length(), 1, 1e-5f);
            if (c.uniquePoint) {
                EXPECT_LT((ours->onBox - engine->onBox).length(), 2e-3f);
            }
        }
    }
}

using CapsuleOnBlockTest = PhysicsScene;

// The pair reaches the test in either order (the one made first comes first), and a capsule off its body's centre
// is met as a part of the body's compound shape.
TEST_F(CapsuleOnBlockTest, ARacerLandsOnABlockAndHearsItsOwnCapsuleTouch) {
    struct Case {
        bool blockFirst;
        float capsuleAbove;  // the capsule's centre above the body's
    };
    const Case cases[] = {{true, 0}, {false, 0}, {true, 0.5f}, {false, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        // Racers and blocks of earlier rows stay in the scene; 20 units between rows keep blocks 4
        // wide well apart.
        const float x = 20.0f * i;
        GameObject* block = c.blockFirst ? Box("block", {x, 0, 0}, {4, 1, 4}) : nullptr;
        // Lowering the body by the offset puts the capsule's centre at y = 2 in all rows, so each
        // falls the same 0.5 onto the block.
        GameObject* racer = Racer("racer", {x, 2 - c.capsuleAbove, 0});
        if (c.capsuleAbove != 0) {
            racer->GetComponent<CapsuleCollider>()->SetCenter({0, c.capsuleAbove, 0});
        }
        if (!block) block = Box("block", {x, 0, 0}, {4, 1, 4});
        ContactLog* listener = Listen(racer);
        // Earlier racers write to the same log, and the first line has to be this row's.
        log.clear();
        Steps(60);

        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "racer collision-enter block");
        const Collision& hit = listener->lastCollision;
        ASSERT_GT(hit.contactCount(), 0);
        EXPECT_EQ(hit.GetContact(0).thisCollider, racer->GetComponent<CapsuleCollider>());
        EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3f);
        EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.02f);
        // The capsule's centre rests 1 above the top face at 0.5, so the body ends at 1.5, or at 1
        // with the offset.
        EXPECT_NEAR(racer->transform()->position().y + c.capsuleAbove, 0.5f + 1, 0.02f);
    }
}

}  // namespace
}  // namespace hopline::platform::testing
