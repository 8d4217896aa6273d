#pragma once
#include "platform/scene/Component.h"

namespace hopline {

class Controller;

// A trigger volume that changes a racer's speed and jump until it lands outside one.
class ForceArea : public platform::Component {
public:
    // Handed to the racer as its wall flag.
    bool disableWallDirection = false;
    float speedMultiplier = 1;
    float jumpMultiplier = 1;

    void ApplyAreaForce(Controller* player) const;
};

}  // namespace hopline
