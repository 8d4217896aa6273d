/*
 * Finds the closest accepted collider along one ray. Cast starts the base class's walk, which
 * comes back through TestShape; boxes are then answered by BoxRay, other shapes by the engine, and
 * both report to Offer. The distance starts at the full reach and shrinks with each accepted hit.
 * Nothing resets it or the hit collider, so one object serves one Cast.
 */
#include "platform/physics/NearestRay.h"

#include "platform/physics/BoxRay.h"
#include "platform/physics/PhysicsWorld.h"

namespace hopline::platform {
namespace {

// The nearest hit the engine's ray test finds on one shape, past the ray's start.
class ShapeHit : public btCollisionWorld::RayResultCallback {
public:
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Returning the old fraction leaves the engine's search as wide as it was, so a hit at the
        // very start does not hide a later one on the same shape.
        if (result.m_hitFraction <= QueryFilter::kStartsInside || result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    btVector3 normal{0, 0, 0};
};

}  // namespace

NearestRay::NearestRay(const QueryFilter& filter, const btVector3& origin, const btVector3& unit, float reach)
    : ShapeWalk(filter, unit, reach), distance(reach), _origin(origin), _unit(unit), _reach(reach) {}

void NearestRay::Cast(btCollisionWorld& world) {
    const btVector3 still(0, 0, 0);
    Walk(world, _origin, _origin + _unit * _reach, still, still);
}

void NearestRay::TestShape(btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                           int childIndex) {
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        TestByEngine(object, shape, pose, childIndex);
        return;
    }
    const auto* box = static_cast<const btBoxShape*>(shape);
    // The limit is the best distance so far, not the full reach: a box farther away could not win.
    const auto entry = BoxRay::Enter(pose, box->getHalfExtentsWithMargin(), _origin, _unit, distance);
    if (entry) Offer(PhysicsWorld::ColliderAt(object, childIndex), entry->distance, entry->normal);
}

void NearestRay::TestByEngine(btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                              int childIndex) {
    ShapeHit hit;
    const btTransform from(btMatrix3x3::getIdentity(), _origin);
    const btTransform to(btMatrix3x3::getIdentity(), _origin + _unit * _reach);
    btCollisionWorld::rayTestSingle(from, to, object, shape, pose, hit);
    if (!hit.hasHit()) return;
    // The fraction is of the whole segment, so it is scaled by the full reach and not by the
    // shrunken distance: 0.25 on a ray of 40 is 10.
    Offer(PhysicsWorld::ColliderAt(object, childIndex), hit.m_closestHitFraction * _reach, hit.normal);
}

void NearestRay::Offer(Collider* collider, float at, const btVector3& facing) {
    // On a tie the earlier hit stays. The filter is asked before anything is stored, so a refused
    // collider in front does not hide an accepted one behind it.
    if (at >= distance || !_filter.Accepts(collider)) return;
    distance = at;
    normal = facing;
    hitCollider = collider;
}

}  // namespace hopline::platform
