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
