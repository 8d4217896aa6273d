/*
 * Finds the first accepted collider that a moving box touches on a straight path. The base class's
 * walk leads to TestShape, which sends boxes to BoxSweep and other shapes to the engine's convex
 * sweep; both report to Offer, which keeps the nearest touch. The box keeps its starting rotation
 * throughout. As the best distance only shrinks, one object serves one Cast.
 */
#include "platform/physics/NearestSweep.h"

#include "platform/physics/BoxSweep.h"
#include "platform/physics/PhysicsWorld.h"

namespace hopline::platform {
namespace {

// The nearest touch the engine's sweep finds on one shape, past the sweep's start.
class ShapeTouch : public btCollisionWorld::ConvexResultCallback {
public:
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Touches at the start are skipped without narrowing the search, so a later touch on the
        // same shape can still be found.
        if (result.m_hitFraction <= QueryFilter::kStartsInside || result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        point = result.m_hitPointLocal;  // the engine gives it in world space
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

}  // namespace

// The box is held by reference and must outlive Cast.
NearestSweep::NearestSweep(const QueryFilter& filter, const btBoxShape& box, const btTransform& start,
                           const btVector3& unit, float reach)
    : ShapeWalk(filter, unit, reach), distance(reach), _box(box), _start(start), _unit(unit), _reach(reach) {}

void NearestSweep::Cast(btCollisionWorld& world) {
    // The broadphase walks the centre's path with every box widened by the moving box's own bounds.
    btVector3 low, high;
    // Only the rotation goes in, so the bounds come out relative to the box's centre. Including
    // the start position would count it twice, since the walk already follows the centre. An
    // unturned box with half extents 1, 2, 3 gives about (-1, -2, -3) to (1, 2, 3).
    _box.getAabb(btTransform(_start.getBasis()), low, high);
    Walk(world, _start.getOrigin(), _start.getOrigin() + _unit * _reach, low, high);
}

void NearestSweep::TestShape(btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                             int childIndex) {
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        TestByEngine(object, shape, pose, childIndex);
        return;
    }
    const auto* box = static_cast<const btBoxShape*>(shape);
    const auto touch = BoxSweep::Touch(_start, _box.getHalfExtentsWithMargin(), _unit, distance, pose,
                                       box->getHalfExtentsWithMargin());
    if (touch) Offer(PhysicsWorld::ColliderAt(object, childIndex), touch->distance, touch->normal, touch->point);
}

void NearestSweep::TestByEngine(btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                                int childIndex) {
    ShapeTouch touch;
    btTransform end = _start;
    // Copying the start and replacing only its origin keeps the rotation equal at both ends, so
    // the engine sweeps without turning the box.
    end.setOrigin(_start.getOrigin() + _unit * _reach);
    btCollisionWorld::objectQuerySingle(&_box, _start, end, object, shape, pose, touch, 0);
    if (!touch.hasHit()) return;
    // The fraction covers the full path: 0.5 of a reach of 8 is 4, whatever nearer distance was
    // already found.
    Offer(PhysicsWorld::ColliderAt(object, childIndex), touch.m_closestHitFraction * _reach, touch.normal, touch.point);
}

void NearestSweep::Offer(Collider* collider, float at, const btVector3& facing, const btVector3& where) {
    // All four results change together or not at all, so the point and normal belong to the
    // collider that is kept.
    if (at >= distance || !_filter.Accepts(collider)) return;
    distance = at;
    normal = facing;
    point = where;
    hitCollider = collider;
}

}  // namespace hopline::platform
