#include "movement/StateManager.h"

#include "course/FlipPlatform.h"
#include "course/ForceArea.h"
#include "course/Ramp.h"
#include "course/SlidePlatform.h"
#include "movement/Controller.h"
#include "movement/RacerProbes.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"

namespace hopline {

namespace {

template <class T>
T* Carries(platform::Collider* collider) {
    return collider ? collider->GetComponent<T>() : nullptr;
}

// The slide probe reaches a little further than the ground probe, so a slide is entered just before landing on it.
constexpr float SlideReach = 0.5f;
// How far below a racer flying off a slide another slide part keeps the slide going.
constexpr float SlideGapReach = 5.0f;

}  // namespace

void StateManager::Awake() {
    control = GetComponent<Controller>();
    coll = GetComponent<platform::CapsuleCollider>();
}

float StateManager::HalfHeight() const { return coll ? coll->height() / 2 : 0; }

float StateManager::VerticalSpeed() const { return control->GetRigidbody()->velocity().y; }

bool StateManager::JustJumped() const { return platform::Time::time() - control->GetLastJumpTime() < 0.2f; }

platform::Collider* StateManager::GroundBelow(float length) const {
    return RacerProbes::Below(*transform(), length, groundLayerMask);
}

platform::Collider* StateManager::WallAhead() const {
    return RacerProbes::WallAhead(*transform(), control->GetMoveDirection(), HalfHeight() * 2, groundLayerMask);
}

bool StateManager::CheckGround() const { return VerticalSpeed() < 0.1f && GroundBelow(HalfHeight() + 0.1f); }

void StateManager::UpdatePlayerState() {
    if (!control || IsGadgetState(control->GetState())) return;
    ProbeSlide();
    if (platform::Collider* ground = GroundBelow(HalfHeight() + 0.1f); ground && VerticalSpeed() < 0.1f) {
        Land(ground);
        return;
    }
    if (platform::Collider* wall = WallAhead(); wall && TouchWall(wall)) return;
    Airborne();
}

void StateManager::ProbeSlide() {
    auto* slide = Carries<SlidePlatform>(GroundBelow(HalfHeight() + 0.1f + SlideReach));
    if (!slide) return;
    control->SetMoveDirection(slide->GetExitDirection());
    if (!control->GetAnimBool("isSliding")) EnterSlide(slide);
}

void StateManager::Land(platform::Collider* ground) {
    const PlayerState was = control->GetState();
    const bool fromWall = was == PlayerState::ClimbingUp || was == PlayerState::ClimbingDown;
    // A racer that reaches the ground while still on a wall turns about and runs away from it.
    if (fromWall && (!control->IsAreaForceApplyed() || control->GetWallDirectionState())) {
        control->ReverseMoveDirection();
    }
    control->SetAnimBool("isFlipPlatform", Carries<FlipPlatform>(ground) != nullptr);
    control->UpdateState(PlayerState::OnGround);
    control->SetAnimBool("OnGround", true);
    control->SetAnimBool("OnWall", false);
    control->SetDoubleJumpState(false);
    control->ResetLastPlatform();
    if (!Carries<ForceArea>(ground)) control->ResetAreaForce();
    if (!Carries<SlidePlatform>(ground) && control->GetAnimBool("isSliding")) LeaveSlide();
}

bool StateManager::TouchWall(platform::Collider* wall) {
    // Ramps and slides are never climbed.
    if (Carries<Ramp>(wall) || Carries<SlidePlatform>(wall)) return true;
    control->CheckFirstTouch();
    control->ResetLastPlatform();
    if (JustJumped() && control->IsAreaForceApplyed() && control->GetWallDirectionState()) control->ResetAreaForce();
    if (control->GetAnimBool("isSliding")) LeaveSlide();
    control->SetDoubleJumpState(true);
    const float vy = VerticalSpeed();
    if (vy > 0) {
        control->UpdateState(PlayerState::ClimbingUp);
        control->SetAnimBool("OnGround", false);
        control->SetAnimBool("OnWall", false);
        return true;
    }
    if (vy < 0) {
        // The wall-slide pull grows from the moment the slide begins.
        if (control->GetState() != PlayerState::ClimbingDown) control->UpdateClimbTime();
        control->UpdateState(PlayerState::ClimbingDown);
        control->SetAnimBool("OnGround", false);
        control->SetAnimBool("OnWall", vy < -0.35f);
        return true;
    }
    return false;
}

void StateManager::Airborne() {
    if (control->GetState() != PlayerState::OnAir) {
        control->UpdateState(PlayerState::OnAir);
        control->SetAnimBool("OnGround", false);
        control->SetAnimBool("OnWall", false);
        control->SetAnimBool("isFlipPlatform", false);
        // True for a take-off by a jump, false for running off an edge.
        const bool jumped = JustJumped();
        control->SetAnimBool("isJumped", jumped);
        if (jumped && control->GetAnimBool("isSliding")) LeaveSlide();
    }
    // A racer flying over a gap in a slide keeps sliding while another slide part is not far below.
    if (control->GetAnimBool("isSliding") &&
        !Carries<SlidePlatform>(GroundBelow(HalfHeight() + 0.1f + SlideGapReach))) {
        LeaveSlide();
    }
}

void StateManager::EnterSlide(SlidePlatform* slide) {
    // A racer that just jumped off a slide does not re-enter it.
    if (JustJumped()) return;
    const float factor = slide->GetSlidePower(transform()->position());
    control->SetAnimBool("isSliding", true);
    control->PlayAnim("Slide Start", 0, 0);
    control->UpdateSpeedMultiplier(factor);
}

void StateManager::LeaveSlide() {
    control->SetAnimBool("isSliding", false);
    control->SetSpeedMultiplier(1);
}

}  // namespace hopline
