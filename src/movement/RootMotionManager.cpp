#include "movement/RootMotionManager.h"

#include <algorithm>

#include "movement/Controller.h"
#include "movement/RacerProbes.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace hopline {

void RootMotionManager::Start() {
    control = GetComponentInParent<Controller>();
    if (!control) return;
    coll = control->GetComponent<platform::CapsuleCollider>();
    if (auto* anim = GetComponent<platform::Animator>()) {
        // The model moves by the animation only while a scripted climb runs.
        anim->onAnimatorMove = [this](platform::Animator& animator) {
            if (applyRootMotion) animator.ApplyBuiltinRootMotion();
        };
    }
    controlOffset = control->transform()->position() - transform()->position();
}

void RootMotionManager::MotionCollision() {
    if (!control) return;
    if (!applyRootMotion) {
        StartRootMotion();
    } else {
        EndMotion();
    }
    applyRootMotion = !applyRootMotion;
}

void RootMotionManager::StartRootMotion() {
    platform::Log::Info("StartRootMotion");
    control->ResetVelocity();
    control->SetAnimTrigger("Motion");
    // The body stops running and ignores further contacts until the climb ends.
    control->isGamePlaying = false;
    _climbing = true;
    _watch = StartCoroutine(CheckCollision());
}

platform::Task RootMotionManager::CheckCollision() {
    co_await platform::WaitForSeconds(0.3f);
    while (!ModelReachedMarker()) co_await platform::WaitForEndOfFrame();
    EndMotion();
}

// The racer's capsule placed where the body would stand under the model now (in the course plane, where the
// body moves), tested against everything but the ignore-raycast layer.
bool RootMotionManager::ModelReachedMarker() const {
    glm::vec3 centre = transform()->position() + controlOffset;
    centre.z = control->transform()->position().z;
    if (!coll) return false;
    const auto overlaps = RacerProbes::Overlapping(centre, *coll);
    return std::any_of(overlaps.begin(), overlaps.end(),
                       [](platform::Collider* c) { return c && c->gameObject()->CompareTag("RootMotion"); });
}

// Whoever ends the climb, the watch for its end marker is over.
void RootMotionManager::EndMotion() {
    StopCoroutine(_watch);
    platform::Log::Info("EndMotion");
    control->SetAnimTrigger("Motion");
}

// The animator also leaves the climb when a reset fires "Finish"; by then the climb is over and the body stays.
void RootMotionManager::ExitRootMotion() {
    if (!control || !_climbing) return;
    platform::Log::Info("ExitRootMotion");
    UpdateRootPosition();
    ResetRootMotion();
}

// The body catches up with the model while the model stays where it is on screen.
void RootMotionManager::UpdateRootPosition() {
    const glm::vec3 target = transform()->position() + controlOffset;
    const glm::vec3 delta = target - control->transform()->position();
    control->GetRigidbody()->SetPosition(target);
    transform()->SetPosition(transform()->position() - delta);
}

void RootMotionManager::ResetRootMotion() {
    applyRootMotion = false;
    _climbing = false;
    control->isGamePlaying = true;
    // Runs on at full speed, with no vertical speed.
    control->SetAfterMotionSpeed(1);
}

void RootMotionManager::CancelRootMotion() {
    if (!_climbing) return;
    StopCoroutine(_watch);
    applyRootMotion = false;
    _climbing = false;
    transform()->SetPosition(control->transform()->position() - controlOffset);
}

}  // namespace hopline
