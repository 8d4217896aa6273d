/*
 * Keeps a joint's settings and builds the Bullet constraint from them on request. The setters
 * build nothing themselves: they store the value and, through Changed, mark the joint and its
 * world dirty. CreateConstraint reads the bodies' poses as they are at that call, so an automatic
 * anchor and the zero of the limits both depend on when it runs.
 */
#include "platform/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

namespace hopline::platform {
namespace {

// Undoes a scale per component; where the scale is 0 the value is kept, which avoids infinities
// and NaN.
glm::vec3 SafeDivide(const glm::vec3& v, const glm::vec3& by) {
    return {by.x != 0 ? v.x / by.x : v.x, by.y != 0 ? v.y / by.y : v.y, by.z != 0 ? v.z / by.z : v.z};
}

}  // namespace

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() {
    if (_world) _world->RemoveJoint(this);
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    Changed();
}
void CharacterJoint::SetAnchor(const glm::vec3& anchor) {
    _anchor = anchor;
    Changed();
}
void CharacterJoint::SetConnectedAnchor(const glm::vec3& anchor) {
    _connectedAnchor = anchor;
    Changed();
}
void CharacterJoint::SetAutoConfigureConnectedAnchor(bool on) {
    _autoConfigure = on;
    Changed();
}
void CharacterJoint::SetAxis(const glm::vec3& axis) {
    _axis = axis;
    Changed();
}
void CharacterJoint::SetUseLimits(bool on) {
    _useLimits = on;
    Changed();
}
void CharacterJoint::SetSwingLimit(float degrees) {
    _swingLimit = std::clamp(degrees, 0.0f, 90.0f);
    Changed();
}
void CharacterJoint::SetTwistLimit(float degrees) {
    _twistLimit = std::clamp(degrees, 0.0f, 90.0f);
    Changed();
}
void CharacterJoint::SetEnableCollision(bool on) {
    _enableCollision = on;
    Changed();
}

void CharacterJoint::OnEnable() { PhysicsWorld::Ensure(scene()).AddJoint(this); }

void CharacterJoint::OnDisable() {
    if (_world) _world->RemoveJoint(this);
}

void CharacterJoint::Changed() {
    _dirty = true;
    if (_world) _world->_jointsDirty = true;
}

// Needs `_body` set in `own`, and in `other` when one is given. Overwrites `_connectedAnchor`
// while auto-configuring.
std::unique_ptr<btTypedConstraint> CharacterJoint::CreateConstraint(Rigidbody& own, Rigidbody* other) {
    btRigidBody& bodyA = *own._body;
    const btTransform& poseA = bodyA.getWorldTransform();
    // A Bullet pose carries no scale, so it goes into the pivot: anchor y 1 at scale 0.5 gives
    // pivot y 0.5.
    const btVector3 pivotA = ToBullet(_anchor * own.transform()->lossyScale());
    const btVector3 pivotWorld = poseA * pivotA;

    btTransform poseB = btTransform::getIdentity();
    btVector3 pivotB;
    if (other) {
        poseB = other->_body->getWorldTransform();
        const glm::vec3 scaleB = other->transform()->lossyScale();
        // The scale is divided out for storage and multiplied back below: an offset of 1 at scale
        // 2 is stored as 0.5.
        if (_autoConfigure) _connectedAnchor = SafeDivide(ToGlm(poseB.inverse() * pivotWorld), scaleB);
        pivotB = ToBullet(_connectedAnchor * scaleB);
    } else {
        if (_autoConfigure) _connectedAnchor = ToGlm(pivotWorld);
        pivotB = ToBullet(_connectedAnchor);
    }

    if (!_useLimits) {
        if (other) return std::make_unique<btPoint2PointConstraint>(bodyA, *other->_body, pivotA, pivotB);
        // The one-body constructor works out the world pivot from the body's pose; setPivotB
        // replaces it so that a connected anchor given by hand counts.
        auto joint = std::make_unique<btPoint2PointConstraint>(bodyA, pivotA);
        joint->setPivotB(pivotB);
        return joint;
    }

    // The cone-twist joint twists about the x axis of its frames: turn x onto this joint's axis.
    const glm::vec3 axis = glm::length(_axis) > 0 ? glm::normalize(_axis) : glm::vec3(0, 1, 0);
    // shortestArcQuat expects unit vectors, hence the normalizing above and the y axis in place of
    // a zero one.
    const btTransform frameA(shortestArcQuat(btVector3(1, 0, 0), ToBullet(axis)), pivotA);
    // Both frames agree in the pose at connection, so the limits count from there.
    const btMatrix3x3 basisB = poseB.getBasis().transpose() * poseA.getBasis() * frameA.getBasis();
    // Without another body poseB is the identity, so this frame is in world space.
    const btTransform frameB(basisB, pivotB);
    std::unique_ptr<btConeTwistConstraint> joint;
    if (other) {
        joint = std::make_unique<btConeTwistConstraint>(bodyA, *other->_body, frameA, frameB);
    } else {
        joint = std::make_unique<btConeTwistConstraint>(bodyA, frameA);
        // The one-body constructor derives its second frame from the first; setFrames puts the
        // world-space one in its place.
        joint->setFrames(frameA, frameB);
    }
    // A swing limit of 0 still leaves a cone of 1 degree, while twist may be 0.
    const float swing = glm::radians(std::max(_swingLimit, 1.0f));
    joint->setLimit(swing, swing, glm::radians(_twistLimit));
    return joint;
}

}  // namespace hopline::platform
