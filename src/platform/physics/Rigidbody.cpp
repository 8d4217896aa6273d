/*
 * Holds a body's settings and passes them to its engine body while one exists. Mass, kind and
 * detection mode go through a rebuild by the world, while locks and velocities are written
 * straight to the engine. Forces and Move targets only queue up until a step, and poses go through
 * the Transform.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace hopline::platform {
namespace {

// 1 on free axes, 0 on locked ones.
btVector3 Free(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return btVector3(HasAll(set, x) ? 0 : 1, HasAll(set, y) ? 0 : 1, HasAll(set, z) ? 0 : 1);
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The world lists bodies by bare pointer, so one destroyed while still registered has to leave
    // first.
    if (_world) _world->RemoveBody(this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps the division by mass in AddForce finite.
    _mass = std::max(mass, 1e-6f);
    if (_world) _world->RebuildBody(this);
}

// A negative drag would speed the body up: -1 over a 0.02 step gives a factor of 1.02.
void Rigidbody::SetDrag(float drag) { _drag = std::max(drag, 0.0f); }
void Rigidbody::SetAngularDrag(float drag) { _angularDrag = std::max(drag, 0.0f); }

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    // A sleeping body would otherwise hang still after gravity is switched on.
    WakeUp();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == _isKinematic) return;
    _isKinematic = kinematic;
    if (_world) _world->RebuildBody(this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    if (mode == _detectionMode) return;
    _detectionMode = mode;
    if (_world) _world->RebuildBody(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    if (_body) ApplyLocks();
}

void Rigidbody::ApplyLocks() {
    using C = RigidbodyConstraints;
    const btVector3 linear = Free(_constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    const btVector3 angular = Free(_constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
    _body->setLinearFactor(linear);
    _body->setAngularFactor(angular);
    // The factors only scale later changes, so speed already on a locked axis is removed here: (3,
    // 4, 5) with z locked becomes (3, 4, 0).
    _body->setLinearVelocity(_body->getLinearVelocity() * linear);
    _body->setAngularVelocity(_body->getAngularVelocity() * angular);
}

glm::vec3 Rigidbody::velocity() const { return _body ? ToGlm(_body->getLinearVelocity()) : _savedVelocity; }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    _savedVelocity = velocity;
    // A kinematic body keeps the value as saved only; velocity() goes on reporting the engine's.
    if (!_body || _isKinematic) return;
    _body->setLinearVelocity(ToBullet(velocity) * _body->getLinearFactor());
    if (velocity != glm::vec3(0)) _body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return _body ? ToGlm(_body->getAngularVelocity()) : _savedAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    _savedAngularVelocity = radiansPerSecond;
    if (!_body || _isKinematic) return;
    _body->setAngularVelocity(ToBullet(radiansPerSecond) * _body->getAngularFactor());
    if (radiansPerSecond != glm::vec3(0)) _body->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            _push.force += force;
            break;
        case ForceMode::Acceleration:
            // Converted with the mass at the time of the call: at mass 2, an acceleration of 6
            // queues force 12, and an impulse of 6 queues a velocity change of 3.
            _push.force += force * _mass;
            break;
        case ForceMode::Impulse:
            _push.velocityChange += force / _mass;
            break;
        case ForceMode::VelocityChange:
            _push.velocityChange += force;
            break;
    }
}

glm::vec3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(const glm::vec3& position) { transform()->SetPosition(position); }
glm::quat Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(const glm::quat& rotation) { transform()->SetRotation(rotation); }
// A later call before the step replaces the target, unlike AddForce, which sums.
void Rigidbody::MovePosition(const glm::vec3& position) { _movePosition = position; }
void Rigidbody::MoveRotation(const glm::quat& rotation) { _moveRotation = rotation; }

void Rigidbody::WakeUp() {
    if (_body) _body->activate(true);
}

void Rigidbody::Sleep() {
    if (!_body || _isKinematic) return;
    // Cleared first, or the body would resume its old motion on waking.
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    _body->setActivationState(ISLAND_SLEEPING);
}

bool Rigidbody::IsSleeping() const { return _body && _body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::OnEnable() { PhysicsWorld::Ensure(scene()).AddBody(this); }

void Rigidbody::OnDisable() {
    if (_world) _world->RemoveBody(this);
}

}  // namespace hopline::platform
