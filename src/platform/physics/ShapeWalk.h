#pragma once
#include <btBulletCollisionCommon.h>

#include "platform/physics/QueryFilter.h"

namespace hopline::platform {

// A walk of the broadphase along one straight line that hands every shape the filter may accept, each part of a
// body on its own, to the query walking it.
class ShapeWalk : public btBroadphaseRayCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override;

protected:
    // `unit` is the line's direction, of length one; it ends `reach` from its start.
    ShapeWalk(const QueryFilter& filter, const btVector3& unit, float reach);

    // Walks the world's broadphase along the line from `from` to `to` with every box widened by `low` to `high`,
    // the moving shape's own bounds about its centre.
    void Walk(btCollisionWorld& world, const btVector3& from, const btVector3& to, const btVector3& low,
              const btVector3& high);

    // One shape of `object` at `pose`; `childIndex` is its place in a body's compound shape, or -1.
    virtual void TestShape(btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                           int childIndex) = 0;

    QueryFilter _filter;
};

}  // namespace hopline::platform
