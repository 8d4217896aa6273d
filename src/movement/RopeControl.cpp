/*
 * Carries the racer up a chain of rope segments, one step per frame. StartRope copies the rope's
 * values into the fields, prepares the controller and starts the Climb coroutine; each frame Climb
 * moves the racer beside activeRope and then picks the next segment. ExitRope ends the climb and
 * spends the copied exit values, so it relies on an earlier StartRope.
 */
#include "movement/RopeControl.h"

#include <algorithm>
#include <glm/common.hpp>

#include "course/Rope.h"
#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "platform/physics/ForceMode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace hopline {
namespace {

// The grab puts the racer this far along x from the segment.
constexpr float kSnapOffset = 0.3f;
// The climb starts at this share of the rope's speed, and how fast the racer eases onto the rope's x and speed.
constexpr float kStartShare = 0.2f;
constexpr float kFollowRate = 20;
constexpr float kSpeedEasing = 2;

}  // namespace

void RopeControl::StartRope(Rope* rope) {
    Controller* control = parts ? parts->control : nullptr;
    if (!rope || !control || !control->GetInteractionState()) return;
    // The same rope is not grabbed twice in a row.
    if (rope->GetParentRope() && control->GetLastPlatform() == rope->GetParentRope()) return;
    activeRope = rope;
    rope->AddForce(control->GetMoveDirection());
    speedMultiplier = rope->ropeMultiplier;
    exitDirection = rope->exitDirection;
    exitForce = rope->exitForce;
    moveForceState = rope->disabledXVelocity;
    control->ResetVelocity();
    control->UpdateState(PlayerState::OnRope);
    control->ResetAreaForce();
    control->SetDoubleJumpState(true);
    Snap(*rope);
    control->SetAnimBool("OnRope", true);
    // With a parent stored, the check above refuses its other segments too, not just this one.
    control->SetLastPlatform(rope->GetParentRope() ? rope->GetParentRope() : rope);
    control->ResetAnimOffset();
    StopCoroutine(_climb);
    _climb = StartCoroutine(Climb());
}

void RopeControl::Snap(const Rope& rope) {
    const glm::vec3 segment = rope.transform()->position();
    transform()->SetPosition({segment.x + kSnapOffset, transform()->position().y, 0});
}

void RopeControl::UpdateActiveRope(Rope* rope) { activeRope = rope; }

platform::Task RopeControl::Climb() {
    Controller* control = parts->control;
    // With a multiplier of 1.5 the share starts at 0.3, so a move speed of 10 climbs at 3 and
    // eases towards 15.
    float share = speedMultiplier * kStartShare;
    float speed = control->GetMoveSpeed() * share;
    // Read once, so a later turn does not swap sides: running towards plus x gives -1, which by
    // default keeps the racer 0.35 to the minus x side of the segment.
    const float side = control->GetMoveDirection().x > 0 ? -1.0f : 1.0f;
    while (Rope* rope = activeRope.Get()) {
        const float dt = platform::Time::deltaTime();
        const glm::vec3 segment = rope->transform()->position();
        const glm::vec3 base = glm::vec3(segment.x, 0, segment.z) + ropeOffset * side;
        const glm::vec3 here = transform()->position();
        // The cap at 1 keeps a frame longer than 0.05 seconds from overshooting the rope; the
        // height comes from the climb speed alone.
        transform()->SetPosition(
            {glm::mix(here.x, base.x, std::min(1.0f, kFollowRate * dt)), here.y + speed * dt, base.z});
        share = glm::mix(share, speedMultiplier, std::min(1.0f, kSpeedEasing * dt));
        speed = control->GetMoveSpeed() * share;
        activeRope = rope->GetClosestRope(control);
        co_await platform::WaitForEndOfFrame();
    }
    _climb = {};
}

void RopeControl::ExitRope() {
    StopControl();
    activeRope = nullptr;
    Controller* control = parts->control;
    control->SetAnimBool("OnRope", false);
    control->SetAnimBool("isJumped", true);
    // Velocity is cleared before the impulse below, not after it, so the exit force is kept.
    control->ResetVelocity();
    control->SetMoveDirection(exitDirection);
    control->UpdateState(PlayerState::OnAir);
    control->UpdatePlayerPosition();
    control->AddForce(exitForce, platform::ForceMode::Impulse);
    if (moveForceState) control->DisableMoveForce();
}

void RopeControl::StopControl() {
    StopCoroutine(_climb);
    _climb = {};
}

}  // namespace hopline
