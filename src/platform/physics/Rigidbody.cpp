#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"

namespace hopline::platform {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) { _mass = mass; }
void Rigidbody::SetDrag(float drag) { _drag = drag; }
void Rigidbody::SetAngularDrag(float drag) { _angularDrag = drag; }
void Rigidbody::SetUseGravity(bool use) { _useGravity = use; }
void Rigidbody::SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) { _detectionMode = mode; }
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) { _constraints = constraints; }
glm::vec3 Rigidbody::velocity() const { return _savedVelocity; }
void Rigidbody::SetVelocity(const glm::vec3& velocity) { _savedVelocity = velocity; }
glm::vec3 Rigidbody::angularVelocity() const { return {}; }
void Rigidbody::SetAngularVelocity(const glm::vec3&) {}
void Rigidbody::AddForce(const glm::vec3&, ForceMode) {}
glm::vec3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(const glm::vec3& position) { transform()->SetPosition(position); }
glm::quat Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(const glm::quat& rotation) { transform()->SetRotation(rotation); }
void Rigidbody::MovePosition(const glm::vec3& position) { _movePosition = position; }
void Rigidbody::MoveRotation(const glm::quat& rotation) { _moveRotation = rotation; }
void Rigidbody::WakeUp() {}
void Rigidbody::Sleep() {}
bool Rigidbody::IsSleeping() const { return false; }
void Rigidbody::OnEnable() {}
void Rigidbody::OnDisable() {}

}  // namespace hopline::platform
