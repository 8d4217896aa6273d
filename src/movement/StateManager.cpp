#include "movement/StateManager.h"

#include "course/FlipPlatform.h"
#include "course/ForceArea.h"
#include "course/Ramp.h"
#include "course/SlidePlatform.h"
#include "movement/Controller.h"
#include "movement/RacerAnimKeys.h"
#include "movement/RacerMoments.h"
#include "movement/RacerParts.h"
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

float StateManager::HalfHeight() const { return parts->coll ? parts->coll->height() / 2 : 0; }

float StateManager::VerticalSpeed() const { return parts->control->GetRigidbody()->velocity().y; }

bool StateManager::JustJumped() const { return platform::Time::time() - parts->control->GetLastJumpTime() < 0.2f; }

float StateManager::GroundReach() const { return HalfHeight() + 0.1f; }

platform::Collider* StateManager::GroundBelow(float length) const {
    return RacerProbes::Below(*transform(), length, groundLayerMask);
}

platform::Collider* StateManager::WallAhead() const {
    return RacerProbes::WallAhead(*transform(), parts->control->GetMoveDirection(), HalfHeight() * 2, groundLayerMask);
}

bool StateManager::CheckGround() const { return VerticalSpeed() < 0.1f && GroundBelow(GroundReach()); }

void StateManager::UpdatePlayerState() {
    if (!parts->control || IsGadgetState(parts->control->GetState())) return;
    // One ray, as long as the slide probe, answers the ground probe too: its hit is the ground when it lies
    // within the ground probe's shorter length.
    const RacerProbes::Hit below = RacerProbes::NearestBelow(*transform(), GroundReach() + SlideReach, groundLayerMask);
    ProbeSlide(below.collider);
    platform::Collider* ground = below.distance < GroundReach() ? below.collider : nullptr;
    if (ground && VerticalSpeed() < 0.1f) {
        Land(ground);
        return;
    }
    if (platform::Collider* wall = WallAhead(); wall && TouchWall(wall)) return;
    Airborne();
}

void StateManager::ProbeSlide(platform::Collider* below) {
    auto* slide = Carries<SlidePlatform>(below);
    if (!slide) return;
    parts->control->SetMoveDirection(slide->GetExitDirection());
    if (!parts->control->GetAnimBool(RacerAnimKeys::Sliding)) EnterSlide(slide);
}

void StateManager::Land(platform::Collider* ground) {
    const PlayerState was = parts->control->GetState();
    const bool fromWall = was == PlayerState::ClimbingUp || was == PlayerState::ClimbingDown;
    if (was == PlayerState::OnAir) RacerMoments::Happened.Invoke(parts->control, RacerMoment::Land);
    // A racer that reaches the ground while still on a wall turns about and runs away from it.
    if (fromWall && (!parts->control->IsAreaForceApplyed() || parts->control->GetWallDirectionState())) {
        parts->control->ReverseMoveDirection();
    }
    parts->control->SetAnimBool(RacerAnimKeys::FlipPlatform, Carries<FlipPlatform>(ground) != nullptr);
    parts->control->UpdateState(PlayerState::OnGround);
    parts->control->SetAnimBool(RacerAnimKeys::OnGround, true);
    parts->control->SetAnimBool(RacerAnimKeys::OnWall, false);
    parts->control->SetDoubleJumpState(false);
    parts->control->ResetLastPlatform();
    if (!Carries<ForceArea>(ground)) parts->control->ResetAreaForce();
    if (!Carries<SlidePlatform>(ground) && parts->control->GetAnimBool(RacerAnimKeys::Sliding)) LeaveSlide();
}

bool StateManager::TouchWall(platform::Collider* wall) {
    // Ramps and slides are never climbed.
    if (Carries<Ramp>(wall) || Carries<SlidePlatform>(wall)) return true;
    parts->control->CheckFirstTouch();
    parts->control->ResetLastPlatform();
    if (JustJumped() && parts->control->IsAreaForceApplyed() && parts->control->GetWallDirectionState())
        parts->control->ResetAreaForce();
    if (parts->control->GetAnimBool(RacerAnimKeys::Sliding)) LeaveSlide();
    parts->control->SetDoubleJumpState(true);
    const float vy = VerticalSpeed();
    if (vy > 0) {
        parts->control->UpdateState(PlayerState::ClimbingUp);
        parts->control->SetAnimBool(RacerAnimKeys::OnGround, false);
        parts->control->SetAnimBool(RacerAnimKeys::OnWall, false);
        return true;
    }
    if (vy < 0) {
        // The wall-slide pull grows from the moment the slide begins.
        if (parts->control->GetState() != PlayerState::ClimbingDown) parts->control->UpdateClimbTime();
        parts->control->UpdateState(PlayerState::ClimbingDown);
        parts->control->SetAnimBool(RacerAnimKeys::OnGround, false);
        parts->control->SetAnimBool(RacerAnimKeys::OnWall, vy < -0.35f);
        return true;
    }
    return false;
}

void StateManager::Airborne() {
    if (parts->control->GetState() != PlayerState::OnAir) {
        parts->control->UpdateState(PlayerState::OnAir);
        parts->control->SetAnimBool(RacerAnimKeys::OnGround, false);
        parts->control->SetAnimBool(RacerAnimKeys::OnWall, false);
        parts->control->SetAnimBool(RacerAnimKeys::FlipPlatform, false);
        // True for a take-off by a jump, false for running off an edge.
        const bool jumped = JustJumped();
        parts->control->SetAnimBool("isJumped", jumped);
        if (jumped && parts->control->GetAnimBool(RacerAnimKeys::Sliding)) LeaveSlide();
    }
    // A racer flying over a gap in a slide keeps sliding while another slide part is not far below.
    if (parts->control->GetAnimBool(RacerAnimKeys::Sliding) &&
        !Carries<SlidePlatform>(GroundBelow(GroundReach() + SlideGapReach))) {
        LeaveSlide();
    }
}

void StateManager::EnterSlide(SlidePlatform* slide) {
    // A racer that just jumped off a slide does not re-enter it.
    if (JustJumped()) return;
    const float factor = slide->GetSlidePower(transform()->position());
    parts->control->SetAnimBool(RacerAnimKeys::Sliding, true);
    parts->control->PlayAnim("Slide Start", 0, 0);
    parts->control->UpdateSpeedMultiplier(factor);
}

void StateManager::LeaveSlide() {
    parts->control->SetAnimBool(RacerAnimKeys::Sliding, false);
    parts->control->SetSpeedMultiplier(1);
}

}  // namespace hopline
