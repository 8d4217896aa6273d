#pragma once

namespace hopline {

// Where and when a grabbed racer's spin must end: the rotator's end on the exit side, the time until the rotator
// gets there, and the time of one full back-and-forth. Made fresh at every grab.
struct SwingStopData {
    float stopAngle = 0;
    float stopTime = 0;
    float fullTurnTime = 0;

    SwingStopData() = default;
    SwingStopData(float angle, float time, float turnTime) : stopAngle(angle), stopTime(time), fullTurnTime(turnTime) {}
};

}  // namespace hopline
