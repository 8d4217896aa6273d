#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/Rigidbody.h"

namespace hopline::platform {
namespace {
std::uint64_t g_nextId = 1;
}

Collider::Collider() : _creationId(g_nextId++) {}
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) { _isTrigger = trigger; }
void Collider::SetCenter(const glm::vec3& center) { _center = center; }
Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }
void Collider::ShapeChanged() { _shapeDirty = true; }
void Collider::OnEnable() {}
void Collider::OnDisable() {}

}  // namespace hopline::platform
