#pragma once
#include "course/PlatformBase.h"

namespace hopline {

// A pad that lifts a racer into a hover. Its exit direction is both the jump-off impulse and, by the sign of its
// x, the way the racer runs afterwards.
class AirBootsPlatform : public PlatformBase {
public:
    // The starting upward lift, how fast it grows per second, and its limit.
    float airForce = 10;
    float forceAcceleration = 10;
    float maxAirForce = 20;

    float GetAirForce() const { return airForce; }
    float GetForceAcceleration() const { return forceAcceleration; }
    float GetMaxAirForce() const { return maxAirForce; }
};

}  // namespace hopline
