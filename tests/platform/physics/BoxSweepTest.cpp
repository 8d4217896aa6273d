/*
 * Slides a box in a straight line and checks how far it gets before it meets a resting box, which
 * may be turned, and that a miss is reported as no touch. The first test holds distance, normal
 * and point to values worked out by hand; the second holds distances against turned blocks to such
 * values and to the physics engine's own convex sweep. In both, the moving box starts unturned at
 * the origin, so the resting box's position is also its offset from the start.
 */
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/physics/BoxSweep.h"

namespace hopline::platform {
namespace {

const btVector3 kRight(1, 0, 0);

btTransform At(const btVector3& centre, float turnAboutZ = 0) {
    return btTransform(btQuaternion(btVector3(0, 0, 1), turnAboutZ), centre);
}

TEST(BoxSweepTest, AMovingBoxTouchesWhereTheLastOfItsOverlapsAlongTheAxesBegins) {
    const btVector3 half(0.5f, 0.5f, 0.5f);
    const float diagonal = std::sqrt(0.5f);
    struct Case {
        const char* what;
        btTransform resting;
        btVector3 unit;
        float length;
        std::optional<float> distance;
        btVector3 normal;
    };
    // Face on, the centres are 3 apart and each half takes 0.5, which leaves 2, so a length of 1.9
    // ends short. Turned by 45 degrees, the resting cube reaches out 0.707 instead of 0.5 and the
    // gap shrinks to 1.793. Along the diagonal, x and y both have a gap of 2 and close it together
    // after 2.828; the tie is expected to go to x.
    const Case cases[] = {
        {"face on", At({3, 0, 0}), kRight, 5, 2.0f, {-1, 0, 0}},
        {"beyond the length", At({3, 0, 0}), kRight, 1.9f, std::nullopt, {}},
        {"passes over it", At({3, 1.01f, 0}), kRight, 5, std::nullopt, {}},
        {"grazes its edge: the boxes are closed", At({3, 1, 0}), kRight, 5, 2.0f, {-1, 0, 0}},
        {"starts inside it", At({0.8f, 0, 0}), kRight, 5, std::nullopt, {}},
        {"moves away from it", At({-3, 0, 0}), kRight, 5, std::nullopt, {}},
        {"a corner turned towards it", At({3, 0, 0}, SIMD_PI / 4), kRight, 5, 2.5f - diagonal, {-1, 0, 0}},
        {"along a diagonal", At({3, 3, 0}), btVector3(1, 1, 0).normalized(), 5, 2 * std::sqrt(2.0f), {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto touch = BoxSweep::Touch(At({0, 0, 0}), half, c.unit, c.length, c.resting, half);
        ASSERT_EQ(touch.has_value(), c.distance.has_value());
        // A miss has nothing more to compare, and its row's normal holds no value to read.
        if (!touch) continue;
        EXPECT_NEAR(touch->distance, *c.distance, 1e-5f);
        EXPECT_NEAR(touch->normal.dot(c.normal), 1, 1e-5f);
        // The point lies on the resting box, where the moving one meets it.
        const btVector3 local = c.resting.invXform(touch->point);
        // On a cube with halves of 0.5, a largest local coordinate of 0.5 means a point on the
        // surface; less would be inside, more outside.
        const btVector3 inside = local.absolute();
        EXPECT_NEAR(std::max({inside.x(), inside.y(), inside.z()}), 0.5f, 1e-5f);
    }
}

// The racers' wall probe against turned blocks: a block's corner first meets the probe's flat front, and a turned
// block's face meets it square. The engine's own sweep rounds every edge by its shapes' margins, so it agrees only
// to within them.
TEST(BoxSweepTest, AProbeMeetsTurnedBlocksAtTheirLeadingCornerOrFace) {
    const btVector3 probe(0.3f, 0.8f, 0.3f);
    const float c30 = std::cos(SIMD_PI / 6), s30 = std::sin(SIMD_PI / 6);
    const float c36 = std::cos(SIMD_PI / 5), s36 = std::sin(SIMD_PI / 5);
    struct Case {
        const char* what;
        btTransform resting;
        btVector3 half;
        float distance;
    };
    // The ramp's leading corner lies 0.866 + 0.25 = 1.116 before its centre, so the distance is 3
    // - 1.116 - 0.3 = 1.584. That corner is at y = -0.667, within the probe's half height of 0.8;
    // a corner above or below the front would need another formula.
    const Case cases[] = {
        {"a ramp's upper corner", At({3, -0.6f, 0}, SIMD_PI / 6), {1, 0.5f, 1}, 3 - c30 - 0.5f * s30 - 0.3f},
        {"a tilted block's corner",
         At({2.5f, 0.2f, 0}, -SIMD_PI / 5),
         {0.6f, 0.6f, 2},
         2.5f - 0.6f * (c36 + s36) - 0.3f},
        {"a block stood on end", At({4, 0, 0}, SIMD_PI / 2), {2, 0.5f, 1}, 3.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto touch = BoxSweep::Touch(At({0, 0, 0}), probe, kRight, 6, c.resting, c.half);
        ASSERT_TRUE(touch);
        EXPECT_NEAR(touch->distance, c.distance, 1e-5f);
        btBoxShape moving(probe), resting(c.half);
        btCollisionObject object;
        object.setCollisionShape(&resting);
        object.setWorldTransform(c.resting);
        btCollisionWorld::ClosestConvexResultCallback engine(btVector3(0, 0, 0), kRight * 6);
        // This query is static and takes one object, so no collision world has to be built around
        // it.
        btCollisionWorld::objectQuerySingle(&moving, At({0, 0, 0}), At(kRight * 6), &object, &resting, c.resting,
                                            engine, 0);
        ASSERT_TRUE(engine.hasHit());
        // The engine gives the hit as a fraction of the way from start to end, hence the factor 6.
        EXPECT_NEAR(touch->distance, engine.m_closestHitFraction * 6, moving.getMargin() + resting.getMargin());
    }
}

}  // namespace
}  // namespace hopline::platform
