/*
 * Hangs the racer below a cable and lets it go when a timer runs out or a jump ends the ride.
 * StartZipline sets the controller's direction and speed and places the racer once; the timer's
 * length is worked out from the distance left at the grab. Both endings meet in LetGo, which uses
 * the multiplier stored by StartZipline.
 */
#include "movement/ZiplineControl.h"

#include <glm/geometric.hpp>

#include "course/Zipline.h"
#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "platform/physics/ForceMode.h"
#include "platform/scene/GameObject.h"

namespace hopline {
namespace {

// How far below the cable a racer hangs, and the least distance at which it can hook on.
constexpr float kHangDistance = 1.3f;
// The upward kick of letting go.
constexpr float kLetGoKick = 3.5f;

}  // namespace

void ZiplineControl::StartZipline(Zipline* zipline) {
    Controller* control = parts ? parts->control : nullptr;
    if (!zipline || !control || !control->GetInteractionState() || control->GetLastPlatform() == zipline) return;
    const glm::vec3 position = transform()->position();
    const glm::vec3 closest = zipline->GetClosestPoint(position);
    const glm::vec3 v = position - closest;
    // A racer above the cable, or too close to it, passes through.
    if (v.y > 0 || glm::length(v) < kHangDistance) return;
    control->UpdateSpeedMultiplier(zipline->speedMultiplier);
    control->UpdateState(PlayerState::OnZipline);
    const glm::vec3 direction = zipline->GetZiplineDirection();
    control->SetMoveDirection(direction);
    control->UpdateRotation(direction.x > 0 ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0));
    control->SetAnimBool("OnZipline", true);
    control->SetLastPlatform(zipline);
    // With 30 units to go, a move speed of 10 and a multiplier of 1.5, the ride lasts 2 seconds;
    // the time is fixed here.
    const float rideTime = CalculateZiplineExit(zipline->GetFinishPosition(), closest, zipline->speedMultiplier);
    multiplier = zipline->speedMultiplier;
    StopCoroutine(_ride);
    _ride = StartCoroutine(RideTimer(rideTime));
    // The distance check above keeps v from being zero here. A racer 2 below the cable is pulled
    // up to 1.3 along v.
    glm::vec3 hang = closest + glm::normalize(v) * kHangDistance;
    hang.z = 0;
    transform()->SetPosition(hang);
    control->ResetAnimOffset();
}

float ZiplineControl::CalculateZiplineExit(const glm::vec3& finishPosition, const glm::vec3& closestPosition,
                                           float ziplineMultiplier) const {
    return glm::length(finishPosition - closestPosition) / (parts->control->GetMoveSpeed() * ziplineMultiplier);
}

void ZiplineControl::UpdateDirection() {
    Controller* control = parts->control;
    control->AddForce({0, kLetGoKick, 0}, platform::ForceMode::Impulse);
    // Only the sign of x is kept: (0.8, -0.6, 0) becomes (1, 0, 0).
    const bool towardsPlusX = glm::dot(glm::vec3(1, 0, 0), control->GetMoveDirection()) > 0;
    control->SetMoveDirection(towardsPlusX ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0));
}

platform::Task ZiplineControl::RideTimer(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    _ride = {};
    LetGo();
}

void ZiplineControl::LetGo() {
    Controller* control = parts->control;
    // Hands over the inverse of the grab's factor, 0.5 for 2, so multiplier must not be 0.
    control->UpdateSpeedMultiplier(1 / multiplier);
    UpdateDirection();
    control->SetAnimBool("OnZipline", false);
    control->UpdateState(PlayerState::OnAir);
    control->UpdatePlayerPosition();
    glm::vec3 p = transform()->position();
    p.z = 0;
    transform()->SetPosition(p);
}

void ZiplineControl::JumpOnZipline() {
    // Without this the timer would still fire and let go a second time, with a second kick.
    StopControl();
    LetGo();
}

void ZiplineControl::StopControl() {
    StopCoroutine(_ride);
    _ride = {};
}

}  // namespace hopline
