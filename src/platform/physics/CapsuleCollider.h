#pragma once
#include "platform/physics/Collider.h"

namespace hopline::platform {

// A capsule around `center`: `height` is the full length tip to tip (caps included) along the `direction`
// axis (0 = x, 1 = y, 2 = z; y by default, as racers and rope segments stand). The height scales with that
// axis of the object's scale and the radius with the larger of the other two. A height below 2 × radius
// makes a ball. Racers: radius and height of the body, centre at the object's origin, so h / 2 below the
// position is the feet.
class CapsuleCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& lossyScale) const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

}  // namespace hopline::platform
