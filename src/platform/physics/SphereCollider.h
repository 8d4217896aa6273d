#pragma once
#include "platform/physics/Collider.h"

namespace hopline::platform {

// A ball of `radius` around `center`; the radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& lossyScale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace hopline::platform
