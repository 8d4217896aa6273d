#pragma once

#include "platform/scene/Random.h"

namespace hopline::platform {
class Scene;
}

namespace hopline {

class GameManager;

// The random streams as a race found them when its course was built: what a replay keeps to draw the race again
// exactly as it was drawn, whatever the menus or the races before it drew.
struct RandomStates {
    platform::Random::Stream::State simulation{};
    platform::Random::Stream::State looks{};

    bool operator==(const RandomStates&) const = default;
};

// Where every race begins, in the game as in a race run again, when its course is built: its clock starts from 0,
// and the racers' time stamps (their last jump, climb, stop) with it, so the race steps on the same frames
// whichever frame of the app it began on.
class ReplayStart {
public:
    // Starts the race's clock and answers the streams' states the race is about to draw from.
    static RandomStates Begin(platform::Scene& scene, GameManager& game);
    // Starts the race's clock and sets the streams to what they were when the race to run again began; a state
    // the streams cannot take is warned about and the streams go on as they are.
    static void Resume(platform::Scene& scene, GameManager& game, const RandomStates& states);
};

}  // namespace hopline
