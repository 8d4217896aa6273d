/*
 * Works out the simulated racer's state from probes and hands jumps, forces and speed changes on
 * to its Controller. UpdatePlayerState is the step: it applies break forces first, then tries
 * ground, wall and air in that order, writing the result into the Controller's playerState. The
 * record of handled colliders lasts across steps, so ResetColliders has to be called before a new
 * run if the same break forces are to act again.
 */
#include "movement/CollisionCheck.h"

#include <algorithm>
#include <cmath>

#include "course/BreakForce.h"
#include "course/Ramp.h"
#include "course/SlidePlatform.h"
#include "movement/Controller.h"
#include "movement/RacerProbes.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace hopline {

namespace {

// How far below the feet a slide still counts, so a short hop or gap over one does not reset the
// speed factor.
constexpr float SlideGapReach = 5.0f;

bool HasSlide(platform::Collider* collider) { return collider && collider->GetComponent<SlidePlatform>(); }

}  // namespace

float CollisionCheck::GetHalfPlayerHeight() const { return coll ? coll->height() / 2 : 0; }

platform::Collider* CollisionCheck::CastDown(float length) const {
    return RacerProbes::Below(*transform(), length, groundLayerMask);
}

platform::Collider* CollisionCheck::WallAhead() const {
    return RacerProbes::WallAhead(*transform(), control->moveDirection, GetHalfPlayerHeight() * 2, groundLayerMask);
}

void CollisionCheck::UpdatePlayerState() {
    if (!control || !rigid) return;
    CheckCollisions();
    // The probe starts at the racer's centre, so it needs half the height to reach the feet, plus
    // 0.1 of slack: 1.1 for a height of 2.
    const float reach = GetHalfPlayerHeight() + 0.1f;
    // A racer moving up at 0.1 or faster is not landed, otherwise the first step of a jump, still
    // within reach of the ground, would cancel it.
    if (platform::Collider* ground = CastDown(reach); ground && rigid->velocity().y < 0.1f) {
        Land();
        KeepSlideFactor(ground);
        return;
    }
    if (platform::Collider* wall = WallAhead(); wall && TouchWall(wall)) return;
    // Also reached when TouchWall refuses a wall, so a racer with no vertical speed beside one is
    // in the air.
    if (control->playerState != PlayerState::OnAir) control->playerState = PlayerState::OnAir;
    KeepSlideFactor(CastDown(reach + SlideGapReach));
}

bool CollisionCheck::Used(const platform::Collider* collider) const {
    return std::any_of(usedCollisions.begin(), usedCollisions.end(),
                       [collider](const platform::Ref<platform::Collider>& used) { return used.Get() == collider; });
}

// A collider seen once in a run is never handled again, so a break force acts at most once per run.
void CollisionCheck::CheckCollisions() {
    if (!coll) return;
    for (platform::Collider* collider : RacerProbes::Overlapping(transform()->position(), *coll)) {
        if (Used(collider)) return;
        // Recorded before the component test, so colliders without a break force are remembered
        // too.
        usedCollisions.emplace_back(collider);
        if (auto* breakForce = collider->GetComponent<BreakForce>()) {
            platform::Log::Info("break force");
            control->AddSimulationForce(breakForce->GetBreakDirection(), platform::ForceMode::VelocityChange);
            return;
        }
    }
}

void CollisionCheck::Land() {
    // Landing from a wall turns the racer round, except while an area force is applied with
    // wallDirectionUpdate off. The old state is read first because the last line overwrites it.
    const PlayerState was = control->playerState;
    if ((was == PlayerState::ClimbingUp || was == PlayerState::ClimbingDown) &&
        (!control->areaForceApplyed || control->wallDirectionUpdate)) {
        control->ReverseMoveDirection();
    }
    control->doubleJumped = false;
    control->ResetLastPlatform();
    control->playerState = PlayerState::OnGround;
}

// A slide's side stops the probe; a ramp is not excepted here.
bool CollisionCheck::TouchWall(platform::Collider* wall) {
    if (HasSlide(wall)) return true;
    control->doubleJumped = true;
    control->CheckFirstTouch();
    control->ResetLastPlatform();
    // A wall met within 0.2 seconds of a jump, say a jump at 3.0 and a touch at 3.15, drops the
    // area force if that area lets walls change direction.
    if (platform::Time::time() - control->lastJumpTime < 0.2f && control->areaForceApplyed &&
        control->wallDirectionUpdate) {
        control->ResetAreaForce();
    }
    control->SetSpeedMultiplier(1);
    // Vertical speed picks the climb. At exactly 0 neither applies and the answer is false, though
    // the flags and speed factor above have already changed.
    const float vy = rigid->velocity().y;
    if (vy > 0) {
        control->playerState = PlayerState::ClimbingUp;
        return true;
    }
    if (vy < 0) {
        // Stamped only on the change to sliding down, so climbTime marks when the descent began
        // rather than the latest step.
        if (control->playerState != PlayerState::ClimbingDown) control->climbTime = platform::Time::time();
        control->playerState = PlayerState::ClimbingDown;
        return true;
    }
    return false;
}

void CollisionCheck::KeepSlideFactor(platform::Collider* below) {
    if (!HasSlide(below)) control->SetSpeedMultiplier(1);
}

glm::vec3 CollisionCheck::GroundPosition() const {
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(transform()->position(), {0, -1, 0}, hit, platform::Physics::Infinity,
                                    groundLayerMask))
        return {0, 0, 0};
    // Raised by half the height because the hit lies at the feet: ground at y 3 and a height of 2
    // give a centre at y 4.
    return hit.point + glm::vec3(0, 1, 0) * GetHalfPlayerHeight();
}

bool CollisionCheck::CheckMoveSpeed() const {
    // Accepts 5 percent either way in both running directions: for a moveSpeed of 10, from about
    // 9.5 to 10.5. moveSpeed must not be 0.
    return std::fabs(std::fabs(rigid->velocity().x / control->moveSpeed) - 1) <= 0.05f;
}

// A racer running up a ramp rises with it and so is in the air for the game: its jump there is the air jump.
void CollisionCheck::NormalJump() {
    const Ramp* ramp = nullptr;
    if (platform::Collider* below = CastDown(GetHalfPlayerHeight() + 0.1f)) ramp = below->GetComponent<Ramp>();
    // A positive product means running the way the ramp points. With a ramp x of 0.8, moving at x
    // 1 takes the air jump, and moving at x -1 takes the normal one.
    if (ramp && ramp->GetRampDirection().x * control->moveDirection.x > 0)
        control->SimulateSecondJump();
    else
        control->SimulateJump();
}
// This and the plain forwarders after it use control without a check, so it must be set before
// they are called; UpdatePlayerState alone tolerates its absence.
void CollisionCheck::DoubleJump() { control->SimulateSecondJump(); }
void CollisionCheck::TrampolineJump(const glm::vec3& jumpDirection) { control->TrampolineSimulate(jumpDirection); }
void CollisionCheck::SwingJump(const glm::vec3& force) { control->SwingJumpSimulate(force); }
void CollisionCheck::SetDefultSpeed() { control->SetDefaultSpeed(); }
void CollisionCheck::UpdatePhysics(float timeStep) { control->SimulatePhysics(timeStep); }

void CollisionCheck::ResetRigid() {
    ResetVelocity();
    control->moveForceDisabled = false;
    control->UpdateSpeedMultiplier(1);
}

void CollisionCheck::ResetVelocity() { rigid->SetVelocity({0, 0, 0}); }
PlayerState CollisionCheck::GetPlayerState() const { return control->playerState; }
void CollisionCheck::SetPlayerState(PlayerState newState) { control->playerState = newState; }
void CollisionCheck::SetPlayerPosition(const glm::vec3& newPosition) { rigid->MovePosition(newPosition); }

bool CollisionCheck::PlayerOnWall() const {
    return control->playerState == PlayerState::ClimbingUp || control->playerState == PlayerState::ClimbingDown;
}

void CollisionCheck::ChanceDirection() { control->ReverseMoveDirection(); }
void CollisionCheck::SetDirection(const glm::vec3& direction) { control->moveDirection = direction; }
float CollisionCheck::PlayerSpeedMultiplier() const { return control->speedMultiplier; }
void CollisionCheck::DisableMoveForce(float gravity) { control->DisableMoveForceSimulate(gravity); }
void CollisionCheck::DisableMoveForce() { control->DisableMoveForceSimulate(); }
void CollisionCheck::AddForce(const glm::vec3& force, platform::ForceMode mode) {
    control->AddSimulationForce(force, mode);
}
void CollisionCheck::UpdateSpeedMultiplier(float multiplier) { control->UpdateSpeedMultiplier(multiplier); }

}  // namespace hopline
