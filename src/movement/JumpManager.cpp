/*
 * Decides what a tap or an AI call to Jump does in the racer's current state. A ladder is left
 * without any further test. Every other state must pass Allowed, then Jump announces the move,
 * works out the power, clears the vertical velocity and lets HandOver choose between a plain jump
 * and a gadget's release. The components share the racer through parts, so the controller's state
 * and double-jump flag steer each step.
 */
#include "movement/JumpManager.h"

#include "movement/AirBootsControl.h"
#include "movement/Controller.h"
#include "movement/LadderControl.h"
#include "movement/PoleControl.h"
#include "movement/RacerAnimKeys.h"
#include "movement/RacerMoments.h"
#include "movement/RacerParts.h"
#include "movement/RopeControl.h"
#include "movement/SwingControl.h"
#include "movement/ZiplineControl.h"
#include "platform/physics/ForceMode.h"

namespace hopline {
namespace {

// Maps the state before the jump, so a tap in the air counts as a double jump and either climbing
// state as a wall jump.
RacerMoment MomentOf(PlayerState state) {
    if (state == PlayerState::OnAir) return RacerMoment::DoubleJump;
    if (state == PlayerState::ClimbingUp || state == PlayerState::ClimbingDown) return RacerMoment::WallJump;
    return RacerMoment::Jump;
}

}  // namespace

bool JumpManager::Jump() {
    if (!parts || !parts->control->isGamePlaying) return false;
    // This copy picks the moment, the wall turn and the air-jump scaling, so they agree with each
    // other even if a later call changes the controller's state.
    const PlayerState state = parts->control->GetState();
    if (state == PlayerState::OnLadder) {
        // The ladder lets the racer go by itself.
        if (parts->ladderControl) parts->ladderControl->ExitLadder();
        return true;
    }
    if (!Allowed()) return false;
    RacerMoments::Happened.Invoke(parts->control, MomentOf(state));
    if (state == PlayerState::ClimbingUp || state == PlayerState::ClimbingDown) {
        // Leap back from the wall.
        parts->control->ReverseMoveDirection();
    }
    float power = parts->control->GetJumpPower();
    // The flag is set before HandOver because NomalJump reads it to choose the animation. With a
    // jump power of 10 and a double jump power of 0.8, the air jump gets 8.
    if (state == PlayerState::OnAir) {
        parts->control->SetDoubleJumpState(true);
        power *= parts->control->GetDoubleJumpPower();
    }
    // Every jump starts from the same vertical state and runs forward at once.
    parts->control->ResetYVelocity();
    parts->control->CheckStopped();
    HandOver(power);
    return true;
}

// Inside a force area there is no air jump and jumps are spaced; in the air there is one jump only.
bool JumpManager::Allowed() const {
    const PlayerState state = parts->control->GetState();
    if (parts->control->IsAreaForceApplyed() && (state == PlayerState::OnAir || !parts->control->IsJumped()))
        return false;
    // The air jump needs the ability and an unused flag; once Jump has set the flag, another tap
    // in the air is refused here.
    if (state == PlayerState::OnAir && (!parts->control->GetDoubleJump() || parts->control->IsDoubleJumped()))
        return false;
    return true;
}

void JumpManager::HandOver(float power) {
    // Only the zipline and default cases use power. A swing supplies its own exit force, and a
    // pole applies its own inside JumpOnPole.
    switch (parts->control->GetState()) {
        case PlayerState::OnSwing:
            if (parts->swingControl) {
                parts->swingControl->ExitSwing();
                SwingJump(parts->swingControl->GetExitForce());
            }
            break;
        case PlayerState::OnRope:
            if (parts->ropeControl) parts->ropeControl->ExitRope();
            break;
        case PlayerState::OnPole:
            if (parts->poleControl) parts->poleControl->JumpOnPole();
            break;
        case PlayerState::OnAirBoots:
            if (parts->airBootsControl) parts->airBootsControl->JumpOnAirBoots();
            break;
        case PlayerState::OnZipline:
            // The zipline lets go first, so NomalJump sees the state that the release leaves
            // behind.
            if (parts->ziplineControl) parts->ziplineControl->JumpOnZipline();
            NomalJump(power);
            break;
        default:
            NomalJump(power);
            break;
    }
}

void JumpManager::NomalJump(float jumpPower) {
    parts->control->AddForce({0, jumpPower, 0}, platform::ForceMode::Impulse);
    parts->control->UpdateLastJumpTime();
    // A jump off a zipline with the air jump still free shows only the second half of the take-off.
    if (parts->control->GetState() != PlayerState::OnGround && !parts->control->IsDoubleJumped()) {
        parts->control->PlayAnim("Jump Start", 0, 0.5f);
        parts->control->SetAnimBool(RacerAnimKeys::OnWall, false);
    } else {
        parts->control->PlayAnim("Jump Start", 0, 0);
    }
}

void JumpManager::SwingJump(const glm::vec3& force) {
    // Clearing the whole velocity first makes the launch depend on the exit force alone, not on
    // how fast the racer was swinging.
    parts->control->ResetVelocity();
    parts->control->AddForce(force, platform::ForceMode::Impulse);
    parts->control->UpdateLastJumpTime();
    parts->control->PlayAnim("Jump Start", 0, 0);
}

}  // namespace hopline
