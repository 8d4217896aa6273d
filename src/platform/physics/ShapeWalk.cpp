#include "platform/physics/ShapeWalk.h"

namespace hopline::platform {

ShapeWalk::ShapeWalk(const QueryFilter& filter, const btVector3& unit, float reach) : _filter(filter) {
    // What the broadphase's walk needs to cull its boxes quickly, as the engine's own queries set it up.
    for (int axis = 0; axis < 3; ++axis) {
        m_rayDirectionInverse[axis] = unit[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / unit[axis];
        m_signs[axis] = m_rayDirectionInverse[axis] < 0;
    }
    m_lambda_max = reach;
}

void ShapeWalk::Walk(btCollisionWorld& world, const btVector3& from, const btVector3& to, const btVector3& low,
                     const btVector3& high) {
    // A line along an axis is its own bounding box, and the broadphase's box walk is the cheaper one; every shape
    // it offers is still tested exactly.
    const btVector3 along = to - from;
    if ((along.x() != 0) + (along.y() != 0) + (along.z() != 0) == 1) {
        btVector3 least = from, most = from;
        least.setMin(to);
        most.setMax(to);
        world.getBroadphase()->aabbTest(least + low, most + high, *this);
        return;
    }
    world.getBroadphase()->rayTest(from, to, *this, low, high);
}

bool ShapeWalk::process(const btBroadphaseProxy* proxy) {
    if (!_filter.MayAccept(proxy)) return true;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (!shape->isCompound()) {
        TestShape(object, shape, pose, -1);
        return true;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        TestShape(object, compound->getChildShape(i), pose * compound->getChildTransform(i), i);
    return true;
}

}  // namespace hopline::platform
