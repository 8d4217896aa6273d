/*
 * Makes a Bullet box from the scaled size.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

namespace hopline::platform {

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& lossyScale) const {
    // btBoxShape takes half extents; abs keeps mirrored scales positive: size 2 at scale -3 gives
    // 3.
    const glm::vec3 half = glm::abs(_size * lossyScale) * 0.5f;
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

}  // namespace hopline::platform
