/*
 * Turns a ball's radius into a Bullet sphere.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

namespace hopline::platform {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& lossyScale) const {
    // Drops the sign of a mirrored axis: radius 0.5 at scale (-3, 1, 2) gives 1.5.
    const glm::vec3 s = glm::abs(lossyScale);
    return std::make_unique<btSphereShape>(_radius * std::max({s.x, s.y, s.z}));
}

}  // namespace hopline::platform
