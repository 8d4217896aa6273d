/*
 * Turns the racer's velocity and state into what is seen: animator values, step and slide effects,
 * the model's heading and its draw depth. FeedAnimator is the per-frame pass and calls
 * UpdateRotation for running states, while the other methods each set one thing on request. The
 * model is looked up again through the controller on each use, so a changed character is picked up
 * without any caching here.
 */
#include "movement/RacerLooks.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "movement/CharacterBase.h"
#include "movement/Controller.h"
#include "movement/RacerAnimKeys.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace hopline {

platform::Transform* RacerLooks::Model() const {
    return _racer.currentAnim ? _racer.currentAnim->transform() : nullptr;
}

void RacerLooks::FeedAnimator() {
    // The x speed sets the animation pace relative to moveSpeed: -3.25 against 6.5 gives 0.5, and
    // the absolute value keeps it positive when running left.
    const glm::vec3 velocity = _racer.GetRigidbody()->velocity();
    // The run animation never freezes at a standstill.
    _racer.SetAnimFloat(RacerAnimKeys::SpeedMultiplier,
                        velocity.x == 0 ? 1.0f : std::fabs(velocity.x / _racer.moveSpeed));
    if (auto* model = _racer.activeCharacter.Get()) {
        model->SetStepState(_racer.playerState == PlayerState::OnGround && velocity.x != 0);
        model->SetSlideState(false);
        model->SetSlideState(_racer.GetAnimBool(RacerAnimKeys::Sliding));
    }
    // Gadgets turn the model themselves in their states.
    if (IsRunningState(_racer.playerState)) UpdateRotation(_racer.moveDirection);
    _racer.SetAnimFloat(RacerAnimKeys::YVelocity, velocity.y);
    if (auto* model = _racer.activeCharacter.Get()) model->SetIconsDirection({1, 0, 0});
}

void RacerLooks::UpdateRotation(const glm::vec3& direction) {
    auto* model = Model();
    // A zero direction has no heading to look along, so the model keeps the one it had.
    if (!model || glm::length(direction) <= 0) return;
    model->LookAt(model->position() + direction);
}

void RacerLooks::SetAnimRotation(const glm::vec3& euler) {
    if (auto* model = Model()) model->SetLocalEulerAngles(euler);
}

void RacerLooks::UpdatePlayerPosition() {
    // One depth serves both the model and the death effect, so the burst appears in the racer's
    // own lane. With the racer at z 0 and a zOffset of -2.7 both get -2.7.
    const float depth = (_racer.transform()->position() + glm::vec3(0, 0, 1) * _racer.zOffset).z;
    if (auto* model = Model()) {
        const glm::vec3 local = model->localPosition();
        model->SetLocalPosition({local.x, local.y, depth});
    }
    if (auto* effect = _racer.dieFx.Get()) {
        const glm::vec3 local = effect->transform()->localPosition();
        effect->transform()->SetLocalPosition({local.x, local.y, depth});
    }
}

void RacerLooks::ResetAnimOffset() {
    if (auto* model = Model()) {
        const glm::vec3 local = model->localPosition();
        // A fifth of the lane offset, so a zOffset of 3.6 becomes 0.72.
        model->SetLocalPosition({local.x, local.y, _racer.zOffset * 0.2f});
    }
}

void RacerLooks::ShowMarks(bool crown, bool skull) {
    if (auto* model = _racer.activeCharacter.Get()) {
        model->SetCrownState(crown);
        model->SetSkullState(skull);
        model->SetRankState(false);
    }
}

}  // namespace hopline
