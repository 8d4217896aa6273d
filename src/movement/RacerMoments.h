#pragma once
#include "platform/scene/Event.h"

namespace hopline {

class Controller;

// What a racer just did that the player may hear: a jump of each kind, a landing, a trampoline's throw, taking a
// gadget or a coin.
enum class RacerMoment { Jump, DoubleJump, WallJump, Land, Trampoline, Swing, Rope, Zipline, Ladder, AirBoots, Coin };

// The racer and its gadgets raise these as they happen; the sound listens. Nothing of the race depends on them.
class RacerMoments {
public:
    static inline platform::Event<Controller*, RacerMoment> Happened;
};

}  // namespace hopline
