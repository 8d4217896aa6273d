#pragma once
#include "platform/scene/Component.h"

namespace hopline {

// A solid platform that changes a racer's speed while it touches it.
class FlipPlatform : public platform::Component {
public:
    // Must not be 0: the factor is divided out again when the contact ends.
    float speedMultiplier = 1;

    void Awake() override;
    float GetSpeedMultipler() const { return speedMultiplier; }
};

}  // namespace hopline
