#pragma once
#include "platform/scene/Component.h"

namespace hopline {

// A trigger volume that multiplies the speed factor of a racer entering it; leaving changes nothing.
class SpeedArea : public platform::Component {
public:
    float speedMultiplier = 1;

    float GetSpeedMultiplier() const { return speedMultiplier; }
};

}  // namespace hopline
