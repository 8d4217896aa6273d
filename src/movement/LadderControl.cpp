#include "movement/LadderControl.h"

#include <glm/geometric.hpp>

#include "course/LadderPlatform.h"
#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "platform/scene/GameObject.h"

namespace hopline {

void LadderControl::StartLadder(LadderPlatform* ladder) {
    Controller* control = parts ? parts->control : nullptr;
    if (!ladder || !control || !control->GetInteractionState() || control->GetLastPlatform() == ladder) return;
    const glm::vec3 position = transform()->position();
    const glm::vec3 closest = ladder->GetClosestPoint(position);
    const glm::vec3 v = position - closest;
    // A racer above the line, or closer to it than the climbing distance, passes through.
    if (v.y > 0 || glm::length(v) < offSet) return;
    multiplier = ladder->ladderMultiplier;
    _ladder = ladder;
    control->ResetVelocity();
    control->UpdateSpeedMultiplier(multiplier);
    control->UpdateState(PlayerState::OnLadder);
    control->SetMoveDirection(ladder->GetLadderDirection());
    // A straight-up ladder has no heading to look along: the model then keeps the way it faced.
    if (glm::length(glm::vec3(control->GetMoveDirection().x, 0, 0)) > 0) control->UpdateRotation();
    control->SetAnimBool("OnLadder", true);
    control->SetLastPlatform(ladder);
    control->ResetAreaForce();
    glm::vec3 latch = closest + glm::normalize(v) * offSet;
    latch.z = 0;
    transform()->SetPosition(latch);
}

void LadderControl::ExitLadder() {
    Controller* control = parts->control;
    control->UpdateState(PlayerState::OnAir);
    control->SetAnimBool("OnLadder", false);
    control->UpdateSpeedMultiplier(1 / multiplier);
    // The racer keeps its ladder velocity, but runs on along the ladder's exit side: kept pointing up the line, it
    // could never run again once it lands.
    const float side = _ladder ? _ladder->exitDirection.x : control->GetMoveDirection().x;
    control->SetMoveDirection(side < 0 ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0));
}

}  // namespace hopline
