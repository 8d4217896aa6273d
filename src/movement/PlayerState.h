#pragma once

namespace hopline {

// Where a racer is and what carries it; the numbers are fixed.
enum class PlayerState {
    OnGround = 0,
    OnAir = 1,
    ClimbingUp = 2,
    ClimbingDown = 3,
    OnZipline = 4,
    OnPole = 5,
    OnLadder = 6,
    OnRope = 7,
    OnSwing = 8,
    OnRamp = 9,
    OnAirBoots = 10,
};

// The states in which the controller runs the racer itself: its own gravity and forward drive.
inline bool IsRunningState(PlayerState state) {
    return state == PlayerState::OnGround || state == PlayerState::OnAir || state == PlayerState::ClimbingUp ||
           state == PlayerState::ClimbingDown;
}

// The states in which a gadget carries the racer and the state update keeps out of the way.
inline bool IsGadgetState(PlayerState state) {
    return state == PlayerState::OnZipline || state == PlayerState::OnPole || state == PlayerState::OnLadder ||
           state == PlayerState::OnRope || state == PlayerState::OnSwing || state == PlayerState::OnAirBoots;
}

}  // namespace hopline
