#pragma once
#include "platform/physics/Collider.h"

namespace hopline::platform {

// A box of `size` (full edge lengths, local units) around `center`, turned with the object. Course blocks,
// walls and most trigger volumes.
class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return _size; }
    void SetSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& lossyScale) const override;

private:
    glm::vec3 _size{1};
};

}  // namespace hopline::platform
