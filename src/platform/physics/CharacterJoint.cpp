#include "platform/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Rigidbody.h"

namespace hopline::platform {

CharacterJoint::CharacterJoint() = default;
CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::SetConnectedBody(Rigidbody* body) { _connectedBody = body; Changed(); }
void CharacterJoint::SetAnchor(const glm::vec3& anchor) { _anchor = anchor; Changed(); }
void CharacterJoint::SetConnectedAnchor(const glm::vec3& anchor) { _connectedAnchor = anchor; Changed(); }
void CharacterJoint::SetAutoConfigureConnectedAnchor(bool on) { _autoConfigure = on; Changed(); }
void CharacterJoint::SetAxis(const glm::vec3& axis) { _axis = axis; Changed(); }
void CharacterJoint::SetUseLimits(bool on) { _useLimits = on; Changed(); }
void CharacterJoint::SetSwingLimit(float degrees) { _swingLimit = degrees; Changed(); }
void CharacterJoint::SetTwistLimit(float degrees) { _twistLimit = degrees; Changed(); }
void CharacterJoint::SetEnableCollision(bool on) { _enableCollision = on; Changed(); }
void CharacterJoint::OnEnable() {}
void CharacterJoint::OnDisable() {}
void CharacterJoint::Changed() { _dirty = true; }

}  // namespace hopline::platform
