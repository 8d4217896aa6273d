#pragma once
#include "platform/scene/Component.h"

namespace hopline {

// A trigger volume that changes a racer's speed and jump until it lands outside one. The racer reads these settings
// when it enters or stays.
class ForceArea : public platform::Component {
public:
    // Handed to the racer as its wall flag.
    bool disableWallDirection = false;
    float speedMultiplier = 1;
    float jumpMultiplier = 1;
};

}  // namespace hopline
