/*
 * Carries a racer down a pole and releases it. StartPole copies the pole's exit values, puts the
 * racer in the pole state and starts Slide. The ride then ends either in Slide, which leaves the
 * racer on the ground, or in JumpOnPole, which cancels Slide and throws it into the air.
 */
#include "movement/PoleControl.h"

#include "course/PolePlatform.h"
#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "movement/StateManager.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace hopline {

void PoleControl::StartPole(PolePlatform* pole) {
    Controller* control = parts ? parts->control : nullptr;
    // Comparing with the last platform keeps a repeated contact with the same pole from starting
    // the ride again.
    if (!pole || !control || !control->GetInteractionState() || control->GetLastPlatform() == pole) return;
    exitDirection = pole->exitDirection;
    exitForce = pole->exitForce;
    downSpeed = pole->downGravity;
    moveForceState = pole->disabledXVelocity;
    control->SetAnimInt("PoleType", static_cast<int>(pole->poleType));
    control->SetAnimBool("OnPole", true);
    control->UpdateState(PlayerState::OnPole);
    control->ResetVelocity();
    control->SetMoveDirection({0, -1, 0});
    control->SetLastPlatform(pole);
    control->ResetAreaForce();
    Snap(*pole);
    // An older slide must end first, or two loops would both add downSpeed.
    StopCoroutine(_slide);
    _slide = StartCoroutine(Slide());
}

void PoleControl::Snap(const PolePlatform& pole) {
    glm::vec3 p = transform()->position();
    p.x = pole.transform()->position().x;
    transform()->SetPosition(p);
}

void PoleControl::FlattenDepth() {
    glm::vec3 p = transform()->position();
    p.z = 0;
    transform()->SetPosition(p);
}

platform::Task PoleControl::Slide() {
    // Ground is tested before the push, so a racer already standing on it gets no pull.
    while (!parts->stateManager->CheckGround()) {
        parts->rigid->AddForce(glm::vec3(0, -1, 0) * downSpeed, platform::ForceMode::Force);
        co_await platform::WaitForEndOfFrame();
    }
    _slide = {};
    Controller* control = parts->control;
    control->SetAnimBool("OnPole", false);
    control->ResetVelocity();
    control->SetMoveDirection(exitDirection);
    control->UpdateState(PlayerState::OnGround);
    FlattenDepth();
}

void PoleControl::JumpOnPole() {
    // Slide must stop before the launch; left running, it would keep pulling down and later reset
    // the velocity on landing.
    StopControl();
    Controller* control = parts->control;
    control->SetAnimBool("isJumped", true);
    control->SetAnimBool("OnPole", false);
    control->ResetVelocity();
    control->SetMoveDirection(exitDirection);
    control->UpdateState(PlayerState::OnAir);
    FlattenDepth();
    control->AddForce(exitForce, platform::ForceMode::Impulse);
    if (moveForceState) control->DisableMoveForce();
}

// Ends only the coroutine; the animator flags and player state are left to the caller.
void PoleControl::StopControl() {
    StopCoroutine(_slide);
    _slide = {};
}

}  // namespace hopline
