#pragma once
#include "movement/IStopControl.h"
#include "platform/scene/Component.h"

namespace hopline {

class PolePlatform;

// The racer's side of the pole: grip and slide down, and the jump off. The ride itself is still to come: until then no
// operation takes the racer over, so the racer keeps running.
class PoleControl : public platform::Component, public IStopControl {
public:
    void StartPole(PolePlatform* /*pole*/) {}
    void JumpOnPole() {}
    void StopControl() override {}
};

}  // namespace hopline
