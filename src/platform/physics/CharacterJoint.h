#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class btTypedConstraint;

namespace hopline::platform {

class PhysicsWorld;
class Rigidbody;

// A ball-and-socket joint between the Rigidbody on this object and `connectedBody` (or a fixed point in the
// world while none is set): the two anchor points are held together and the bodies turn freely about them,
// or within the swing and twist limits when useLimits is on.
//
// Rope use: each segment carries one with `anchor` at its top end (local (0, 1, 0) for a capsule of local
// height 2) and, from the second segment on, SetConnectedBody(segment above); the top segment is kinematic.
// Lock z on the segments so the chain swings in the course plane. The connected body's anchor is taken
// where this anchor is in the world at the moment the body is connected, unless autoConfigureConnectedAnchor
// is switched off and connectedAnchor is given.
class CharacterJoint : public Component {
public:
    CharacterJoint();
    ~CharacterJoint() override;

    Rigidbody* connectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // In this object's local space.
    const glm::vec3& anchor() const { return _anchor; }
    void SetAnchor(const glm::vec3& anchor);
    // In the connected body's local space (world space when there is none).
    const glm::vec3& connectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(const glm::vec3& anchor);
    bool autoConfigureConnectedAnchor() const { return _autoConfigure; }
    void SetAutoConfigureConnectedAnchor(bool on);

    // The twist axis in this object's local space: along the segment, (0, 1, 0) by default.
    const glm::vec3& axis() const { return _axis; }
    void SetAxis(const glm::vec3& axis);
    // Limits in degrees from the pose at connection: swing is the tilt of the twist axis (up to 90),
    // twist the turn about it (up to 90 either way).
    bool useLimits() const { return _useLimits; }
    void SetUseLimits(bool on);
    float swingLimit() const { return _swingLimit; }
    void SetSwingLimit(float degrees);
    float twistLimit() const { return _twistLimit; }
    void SetTwistLimit(float degrees);
    // Whether the two joined bodies still collide with each other; off by default.
    bool enableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool on);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Changed();
    // The engine joint between `own` (this object's body) and `other` (or the world), from the poses now.
    std::unique_ptr<btTypedConstraint> CreateConstraint(Rigidbody& own, Rigidbody* other);

    Ref<Rigidbody> _connectedBody;
    glm::vec3 _anchor{0};
    glm::vec3 _connectedAnchor{0};
    bool _autoConfigure = true;
    glm::vec3 _axis{0, 1, 0};
    bool _useLimits = false;
    float _swingLimit = 45;
    float _twistLimit = 10;
    bool _enableCollision = false;

    PhysicsWorld* _world = nullptr;
    std::unique_ptr<btTypedConstraint> _constraint;
    Rigidbody* _ownBody = nullptr;  // the two bodies the engine joint holds, while it exists
    Rigidbody* _otherBody = nullptr;
    bool _dirty = true;
};

}  // namespace hopline::platform
