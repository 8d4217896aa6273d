/*
 * Moves the racer's rigid body: Step runs the normal race, and the Simulate methods do the same
 * work for a simulated racer. Running eases the x speed towards a target under the racer's own
 * gravity, while ziplines and ladders set the velocity outright. DisableMoveForce suspends all of
 * this after a throw, and the WaitForGround coroutine restores it. The flags and times involved
 * live on the controller, so other code can read and change them too.
 */
#include "movement/RacerMotor.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace hopline {

using platform::ForceMode;
using platform::Time;

namespace {

// How fast the forward speed follows its target: the share of the gap closed per second of physics.
constexpr float SpeedEasing = 3.3f;

}  // namespace

platform::Rigidbody& RacerMotor::Body() const { return *_racer.GetRigidbody(); }

void RacerMotor::Step(float timeStep) {
    // This check comes first so that a thrown racer keeps its sideways speed: only disabledGravity
    // acts until the flag is cleared.
    if (_racer.moveForceDisabled) {
        Body().AddForce({0, -_racer.disabledGravity, 0}, ForceMode::Force);
        return;
    }
    const PlayerState state = _racer.playerState;
    if (IsRunningState(state)) {
        RunStep(timeStep, GetGravity());
    } else if (state == PlayerState::OnZipline || state == PlayerState::OnLadder) {
        // On these gadgets the body follows moveDirection on every axis at once, with no easing
        // and no gravity added.
        Body().SetVelocity(_racer.moveDirection * _racer.moveSpeed * _racer.speedMultiplier);
    }
}

void RacerMotor::RunStep(float timeStep, float pull) {
    Body().AddForce({0, -pull, 0}, ForceMode::Force);
    const float target = _racer.moveDirection.x * _racer.moveSpeed * _racer.speedMultiplier;
    const glm::vec3 velocity = Body().velocity();
    // With a step of 0.02 the share is 0.066, so from rest towards 6.5 the first step gives about
    // 0.43. The clamp keeps a step longer than about 0.3 seconds from overshooting the target.
    const float t = std::clamp(timeStep * SpeedEasing, 0.0f, 1.0f);
    // Only the x part of the target drives the body; the racer stays in the course plane.
    Body().SetVelocity({velocity.x + (target - velocity.x) * t, velocity.y, 0});
}

float RacerMotor::GetGravity() const {
    if (_racer.playerState != PlayerState::ClimbingDown) return _racer.gravity;
    // With climbGravity 4 the pull is 4 at the start of the slide, 8 after half a second and 12
    // after one. This relies on climbTime holding the moment the slide began.
    return _racer.climbGravity + 2 * (Time::time() - _racer.climbTime) * _racer.climbGravity;
}

void RacerMotor::AddForce(const glm::vec3& force, ForceMode mode) { Body().AddForce(force, mode); }

void RacerMotor::ResetVelocity() { Body().SetVelocity({0, 0, 0}); }

void RacerMotor::ResetXVelocity() {
    const glm::vec3 v = Body().velocity();
    Body().SetVelocity({0, v.y, v.z});
}

// Besides clearing the vertical speed, this puts x straight to full run speed, without the easing
// of RunStep and without speedMultiplier.
void RacerMotor::ResetYVelocity() {
    Body().SetVelocity({_racer.moveSpeed * _racer.moveDirection.x, 0, Body().velocity().z});
}

// The speed is a multiple of moveSpeed: 1.5 at moveSpeed 6.5, heading left, gives an x velocity of
// -9.75. Vertical speed is dropped.
void RacerMotor::SetAfterMotionSpeed(float speed) {
    Body().SetVelocity({_racer.moveDirection.x * _racer.moveSpeed * speed, 0, Body().velocity().z});
}

// Expects 1 or -1: the x speed keeps its size and takes that sign, whichever way the racer was
// going.
void RacerMotor::SetVelocityDirection(int direction) {
    const glm::vec3 v = Body().velocity();
    Body().SetVelocity({std::fabs(v.x) * static_cast<float>(direction), v.y, v.z});
}

void RacerMotor::DisableMoveForce(float disabledGravity) {
    _racer.moveForceDisabled = true;
    _racer.disabledGravity = disabledGravity;
    _racer.moveDisabledTime = Time::time();
    // At most one wait for the ground runs per racer.
    StopWaitingForGround();
    _waitForGround = _racer.StartCoroutine(WaitForGround());
}

// This leaves moveForceDisabled as it is, so after a call on its own Step keeps applying only
// disabledGravity until something else clears the flag.
void RacerMotor::StopWaitingForGround() { _racer.StopCoroutine(_waitForGround); }

platform::Task RacerMotor::WaitForGround() {
    // Just after a throw the state may still be the one from before it, so the 0.1 seconds keep
    // the wait from ending at once. Any state but OnAir ends it, a gadget as well as the ground.
    co_await platform::WaitUntil(
        [this] { return _racer.playerState != PlayerState::OnAir && Time::time() - _racer.moveDisabledTime > 0.1f; });
    _racer.moveForceDisabled = false;
}

void RacerMotor::CheckStopped() {
    const platform::CapsuleCollider* coll = _racer.parts ? _racer.parts->coll : nullptr;
    if (!coll) return;
    // The ray starts at the top of the capsule, 0.9 above the centre for a height of 1.8, and
    // reaches 0.1 past half the x scale.
    const glm::vec3 head = _racer.transform()->position() + glm::vec3(0, 1, 0) * (coll->height() / 2);
    const float length = _racer.transform()->localScale().x / 2 + 0.1f;
    // A zero direction cannot be normalized for the ray below.
    if (glm::length(_racer.moveDirection) <= 0) return;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(head, glm::normalize(_racer.moveDirection), hit, length, _racer.groundLayerMask))
        return;
    if (_racer.playerState != PlayerState::OnGround) return;
    // A racer standing against a wall jumps straight up instead of into it.
    ResetVelocity();
    platform::Log::Info("stopeed");
}

void RacerMotor::CheckFirstTouch() {
    // The 0.2 seconds protect a fresh jump from being damped while the racer is still beside what
    // it left. After that a fall of -10 becomes -4.
    if (_racer.playerState != PlayerState::OnAir || Time::time() - _racer.lastJumpTime <= 0.2f) return;
    const glm::vec3 v = Body().velocity();
    Body().SetVelocity({v.x, v.y * 0.4f, v.z});
}

void RacerMotor::TrampolineLaunch(const glm::vec3& jumpDirection) {
    const glm::vec3 v = Body().velocity();
    // Clearing the vertical speed first makes the throw equally strong however fast the racer
    // fell. Setting lastJumpTime then keeps CheckFirstTouch from damping it.
    Body().SetVelocity({v.x, 0, v.z});
    Body().AddForce(jumpDirection, ForceMode::Impulse);
    _racer.lastJumpTime = Time::time();
}

void RacerMotor::SimulatePhysics(float timeStep) {
    if (_racer.moveForceDisabled) {
        Body().AddForce({0, -_racer.disabledGravity, 0}, ForceMode::Force);
        // The simulated racer has no wait for the ground.
        if (_racer.playerState != PlayerState::OnAir) _racer.moveForceDisabled = false;
        // On the step that clears the flag the run drive is still skipped; it starts again with
        // the next call.
        return;
    }
    // The wall-slide growth of the pull is not simulated.
    if (IsRunningState(_racer.playerState)) RunStep(timeStep, _racer.gravity);
}

void RacerMotor::SimulateJump(float power) {
    ResetYVelocity();
    // The order matters: CheckStopped may zero the whole velocity, so it has to come after the run
    // speed is set and before the jump impulse is added.
    CheckStopped();
    Body().AddForce({0, power, 0}, ForceMode::Impulse);
    _racer.UpdateLastJumpTime();
}

void RacerMotor::SwingJumpSimulate(const glm::vec3& force) {
    ResetVelocity();
    Body().AddForce(force, ForceMode::Impulse);
    _racer.UpdateLastJumpTime();
}

}  // namespace hopline
