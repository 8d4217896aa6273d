/*
 * Runs a racer's ride on an air-boots pad with two coroutines started together. StartAirBoots
 * copies the pad's force settings and exit vector, puts the racer in OnAirBoots, then starts Lift,
 * which climbs to exitPosition and hovers there, and Turn, which swings the racer towards the exit
 * side. Both share the fields filled at the start, so these must be set before the coroutines run.
 * The hover lasts until the state leaves OnAirBoots or StopControl cancels it; JumpOnAirBoots does
 * both and launches the racer.
 */
#include "movement/AirBootsControl.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "course/AirBootsPlatform.h"
#include "movement/Controller.h"
#include "movement/RacerAnimKeys.h"
#include "movement/RacerParts.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace hopline {
namespace {

using platform::ForceMode;

// The hover height above the top of the pad.
constexpr float kHoverAbovePad = 1.2f;
// Within this distance of the pad's centre the racer stops moving sideways.
constexpr float kCentreRange = 0.5f;
// How long the racer turns towards the exit side, and how fast.
constexpr float kTurnTime = 1;
// Degrees per second: over kTurnTime this makes a half turn, enough to reverse a racer who came in
// facing away from the exit.
constexpr float kTurnSpeed = 180;

// The pad's height: its box's, which is its scale for a pad of unit size.
float PadHeight(const AirBootsPlatform& pad) {
    auto* box = pad.GetComponent<platform::BoxCollider>();
    return box ? box->size().y * pad.transform()->lossyScale().y : pad.transform()->lossyScale().y;
}

}  // namespace

// Linear mapping without clamping: 5 from 0..10 to 0..100 gives 50, and 15 gives 150. from1 and
// to1 must differ, since their difference is the divisor.
float AirBootsControl::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// Gives 0.4 at the hover height and 1 at one pad scale below it, growing further down and falling
// under 0.4 above. Without a pad the scale counts as 1.
float AirBootsControl::GetDistancePower() const {
    auto* pad = airBoots.Get();
    const float scale = pad ? pad->transform()->lossyScale().y : 1;
    return (exitPosition - transform()->position().y) / scale * 0.6f + 0.4f;
}

void AirBootsControl::StartAirBoots(AirBootsPlatform* pad) {
    Controller* control = parts ? parts->control : nullptr;
    // The last-platform test keeps the same pad from taking the racer again until that record
    // changes.
    if (!pad || !control || !control->GetInteractionState() || control->GetLastPlatform() == pad) return;
    control->SetLastPlatform(pad);
    control->UpdateState(PlayerState::OnAirBoots);
    airForcePower = pad->airForce;
    forceAcceleration = pad->forceAcceleration;
    maxAirForce = pad->maxAirForce;
    // A pad centred at y 2 with height 1 gives 2 + 0.5 + 1.2 = 3.7.
    exitPosition = pad->transform()->position().y + PadHeight(*pad) * 0.5f + kHoverAbovePad;
    _exitForce = pad->exitDirection;
    // Facing is reduced to pure right or left, with an x of 0 counting as left, while _exitForce
    // keeps the full vector for the jump.
    _exitDirection = pad->exitDirection.x > 0 ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
    airBoots = pad;
    _moveForceState = pad->disabledXVelocity;
    // Must come before the new coroutines, whose handles would overwrite the old ones, and before
    // the pose is switched on, because StopControl switches it off.
    StopControl();
    control->SetAnimBool("OnAirBoots", true);
    _lift = StartCoroutine(Lift());
    _turn = StartCoroutine(Turn(control->GetMoveDirection()));
}

float AirBootsControl::Grown(float force) const {
    return std::clamp(force + forceAcceleration * platform::Time::deltaTime(), 0.0f, maxAirForce);
}

// Steers towards the pad's centre line: with the pad at x 4, a racer at x 3 is sent right, and at
// x 3.6 the gap of 0.4 stops it.
void AirBootsControl::SetXVelocity() {
    auto* pad = airBoots.Get();
    if (!pad) return;
    const float gap = pad->transform()->position().x - transform()->position().x;
    if (std::fabs(gap) < kCentreRange)
        parts->control->ResetXVelocity();
    else
        parts->control->SetVelocityDirection(gap > 0 ? 1 : -1);
}

platform::Task AirBootsControl::Lift() {
    Controller* control = parts->control;
    float force = airForcePower;
    glm::vec3 lift{0, force, 0};
    currentGravity = gravity;
    // Gravity and lift act together here, so their sum pushes upward only once the grown force
    // exceeds gravity. Height alone ends this loop, unless the coroutine is stopped.
    while (transform()->position().y <= exitPosition) {
        control->AddForce({0, -currentGravity, 0}, ForceMode::Acceleration);
        control->AddForce(lift, ForceMode::Acceleration);
        SetXVelocity();
        force = Grown(force);
        lift = {0, force, 0};
        co_await platform::WaitForEndOfFrame();
    }
    // The climb may have grown the force up to maxAirForce; hovering starts again from the pad's
    // initial value.
    force = airForcePower;
    while (control->GetState() == PlayerState::OnAirBoots) {
        const float y = transform()->position().y;
        const float rising = parts->rigid->velocity().y;
        if (y > exitPosition) {
            // Tripled gravity, 105 for the default 35, brakes the overshoot while the racer still
            // rises; once it falls, plain gravity brings it back.
            currentGravity = rising > 0 ? gravity * 3 : gravity;
            control->AddForce({0, -currentGravity, 0}, ForceMode::Acceleration);
        } else {
            control->AddForce(lift, ForceMode::Acceleration);
            force = Grown(force);
            // Below the height no gravity is added, so the lift is cut by a fifth per frame while
            // rising to keep the bobbing small.
            if (rising >= 0) force *= 0.8f;
            lift = {0, force, 0};
        }
        co_await platform::WaitForEndOfFrame();
    }
    _lift = {};
    // A hover ended from outside (a reset) leaves no racer in the boots pose.
    control->SetAnimBool("OnAirBoots", false);
}

platform::Task AirBootsControl::Turn(glm::vec3 startDirection) {
    if (startDirection == _exitDirection) co_return;
    float angle = 0;
    for (float elapsed = 0; elapsed < kTurnTime; elapsed += platform::Time::deltaTime()) {
        // Rotates the saved start direction by the total angle, so rounding does not build up from
        // frame to frame.
        parts->control->UpdateRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * startDirection);
        angle += kTurnSpeed * platform::Time::deltaTime();
        co_await platform::WaitForEndOfFrame();
    }
    // Frame steps rarely add up to the exact angle, and the start may not have been opposite the
    // exit, so the final facing is set outright.
    parts->control->UpdateRotation(_exitDirection);
    _turn = {};
}

void AirBootsControl::JumpOnAirBoots() {
    StopControl();
    Controller* control = parts->control;
    control->SetAnimBool(RacerAnimKeys::OnGround, false);
    control->SetAnimBool("OnAirBoots", false);
    control->SetAnimBool("isJumped", true);
    // Clearing the velocity before the impulse makes the launch independent of where in the
    // bobbing the jump came.
    control->ResetVelocity();
    control->UpdateState(PlayerState::OnAir);
    control->SetMoveDirection(_exitDirection);
    control->AddForce(_exitForce, ForceMode::Impulse);
    if (_moveForceState) control->DisableMoveForce();
}

void AirBootsControl::StopControl() {
    StopCoroutine(_lift);
    StopCoroutine(_turn);
    _lift = {};
    _turn = {};
    // Stopped during a hover, the racer must not keep the boots pose.
    if (parts && parts->control) parts->control->SetAnimBool("OnAirBoots", false);
}

}  // namespace hopline
