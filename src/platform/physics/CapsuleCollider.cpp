/*
 * Turns radius, height and axis into the matching Bullet capsule, rejecting an axis outside 0 to 2
 * because it later indexes the scale.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/scene/Log.h"

namespace hopline::platform {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Warning("capsule axis {} is not 0, 1 or 2; keeping {}", axis, _direction);
        return;
    }
    _direction = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& lossyScale) const {
    const glm::vec3 s = glm::abs(lossyScale);
    const float along = s[_direction];
    // The remainder picks the other two axes: direction 2 gives 0 and 1.
    const float across = std::max(s[(_direction + 1) % 3], s[(_direction + 2) % 3]);
    const float radius = std::abs(_radius) * across;
    // Bullet's capsule height excludes the caps, so both radii come off: height 2 with radius 0.5
    // leaves 1. The clamp turns a too short capsule into a ball.
    const float shaft = std::max(std::abs(_height) * along - 2 * radius, 0.0f);
    switch (_direction) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, shaft);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, shaft);
        default:
            return std::make_unique<btCapsuleShape>(radius, shaft);
    }
}

}  // namespace hopline::platform
