#pragma once

namespace hopline {

// The racer's built-in clips ("idle", "run", "jumpStart", "climbOver", ...): procedural poses of the
// humanoid figure, and for the scripted climb its root curve.
class RacerClips {
public:
    // Puts every clip into the engine's clip registry. The game does it once at start-up, before the
    // racers' animator controller is read; doing it again changes nothing.
    static void Register();
};

}  // namespace hopline
