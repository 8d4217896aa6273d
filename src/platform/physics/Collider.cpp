/*
 * Ties a collider's settings to its place in a physics world. While `_world` is set, a changed
 * setting makes the world rebind the collider at once; otherwise it is only stored.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace hopline::platform {
namespace {
std::uint64_t g_nextId = 1;
}

Collider::Collider() : _creationId(g_nextId++) {}

Collider::~Collider() {
    if (_world) _world->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again must not end the current contacts.
    if (trigger == _isTrigger) return;
    _isTrigger = trigger;
    if (!_world) return;
    // Its touches change kind, so the old ones end here and the new ones begin with an enter.
    _world->_contacts->Forget(this);
    _world->RebindCollider(this);
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    _friction = std::max(friction, 0.0f);
    if (_world) _world->RebindCollider(this);
}

void Collider::SetBounciness(float bounciness) {
    _bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    if (_world) _world->RebindCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // In a world the body already bound is the answer; outside one the parents are searched, or
    // null is returned without an object.
    if (_world) return _body;
    return gameObject() ? GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::ShapeChanged() {
    // Forgets which scale the shape was made for, before the rebind so that call already sees it.
    _shapeScale = glm::vec3(0);
    if (_world) _world->RebindCollider(this);
}

void Collider::OnEnable() { PhysicsWorld::Ensure(scene()).AddCollider(this); }

void Collider::OnDisable() {
    if (_world) _world->RemoveCollider(this);
}

}  // namespace hopline::platform
