#pragma once
#include "movement/IStopControl.h"
#include "platform/scene/Component.h"

namespace hopline {

class AirBootsPlatform;

// The racer's side of the air-boots pad: take-off and hover, and the jump off. The ride itself is still to come: until
// then no operation takes the racer over, so the racer keeps running.
class AirBootsControl : public platform::Component, public IStopControl {
public:
    void StartAirBoots(AirBootsPlatform* /*airBoots*/) {}
    void JumpOnAirBoots() {}
    void StopControl() override {}
};

}  // namespace hopline
