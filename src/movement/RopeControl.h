#pragma once
#include "movement/IStopControl.h"
#include "platform/scene/Component.h"

namespace hopline {

class Rope;

// The racer's side of the rope: grab and climb, and letting go. The ride itself is still to come: until then no
// operation takes the racer over, so the racer keeps running.
class RopeControl : public platform::Component, public IStopControl {
public:
    void StartRope(Rope* /*rope*/) {}
    void ExitRope() {}
    void StopControl() override {}
};

}  // namespace hopline
