#pragma once
#include "platform/scene/Component.h"

namespace hopline {

class LadderPlatform;

// The racer's side of the ladder: latch and climb, and letting go. The climb itself is still to come: until then
// no operation takes the racer over, so the racer keeps running.
class LadderControl : public platform::Component {
public:
    void StartLadder(LadderPlatform* /*ladder*/) {}
    void ExitLadder() {}
};

}  // namespace hopline
