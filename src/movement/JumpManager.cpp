#include "movement/JumpManager.h"

#include "movement/AirBootsControl.h"
#include "movement/LadderControl.h"
#include "movement/PoleControl.h"
#include "movement/RopeControl.h"
#include "movement/SwingControl.h"
#include "movement/ZiplineControl.h"
#include "movement/Controller.h"
#include "platform/physics/ForceMode.h"

namespace hopline {

void JumpManager::Awake() {
    control = GetComponent<Controller>();
    swingControl = GetComponent<SwingControl>();
    ropeControl = GetComponent<RopeControl>();
    poleControl = GetComponent<PoleControl>();
    ladderControl = GetComponent<LadderControl>();
    ziplineControl = GetComponent<ZiplineControl>();
    airBootsControl = GetComponent<AirBootsControl>();
}

bool JumpManager::Jump() {
    if (!control || !control->isGamePlaying) return false;
    const PlayerState state = control->GetState();
    if (state == PlayerState::OnLadder) {
        // The ladder lets the racer go by itself.
        if (ladderControl) ladderControl->ExitLadder();
        return true;
    }
    if (!Allowed()) return false;
    if (state == PlayerState::ClimbingUp || state == PlayerState::ClimbingDown) {
        // Leap back from the wall.
        control->ReverseMoveDirection();
    }
    float power = control->GetJumpPower();
    if (state == PlayerState::OnAir) {
        control->SetDoubleJumpState(true);
        power *= control->GetDoubleJumpPower();
    }
    // Every jump starts from the same vertical state and runs forward at once.
    control->ResetYVelocity();
    control->CheckStopped();
    HandOver(power);
    return true;
}

// Inside a force area there is no air jump and jumps are spaced; in the air there is one jump only.
bool JumpManager::Allowed() const {
    const PlayerState state = control->GetState();
    if (control->IsAreaForceApplyed() && (state == PlayerState::OnAir || !control->IsJumped())) return false;
    if (state == PlayerState::OnAir && (!control->GetDoubleJump() || control->IsDoubleJumped())) return false;
    return true;
}

void JumpManager::HandOver(float power) {
    switch (control->GetState()) {
        case PlayerState::OnSwing:
            if (swingControl) {
                swingControl->ExitSwing();
                SwingJump(swingControl->GetExitForce());
            }
            break;
        case PlayerState::OnRope:
            if (ropeControl) ropeControl->ExitRope();
            break;
        case PlayerState::OnPole:
            if (poleControl) poleControl->JumpOnPole();
            break;
        case PlayerState::OnAirBoots:
            if (airBootsControl) airBootsControl->JumpOnAirBoots();
            break;
        case PlayerState::OnZipline:
            if (ziplineControl) ziplineControl->JumpOnZipline();
            NomalJump(power);
            break;
        default:
            NomalJump(power);
            break;
    }
}

void JumpManager::NomalJump(float jumpPower) {
    control->AddForce({0, jumpPower, 0}, platform::ForceMode::Impulse);
    control->UpdateLastJumpTime();
    // A jump off a zipline with the air jump still free shows only the second half of the take-off.
    if (control->GetState() != PlayerState::OnGround && !control->IsDoubleJumped()) {
        control->PlayAnim("Jump Start", 0, 0.5f);
        control->SetAnimBool("OnWall", false);
    } else {
        control->PlayAnim("Jump Start", 0, 0);
    }
}

void JumpManager::SwingJump(const glm::vec3& force) {
    control->ResetVelocity();
    control->AddForce(force, platform::ForceMode::Impulse);
    control->UpdateLastJumpTime();
    control->PlayAnim("Jump Start", 0, 0);
}

}  // namespace hopline
