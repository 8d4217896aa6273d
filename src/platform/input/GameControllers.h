#pragma once

union SDL_Event;

namespace hopline::platform {

// Game controllers through SDL's game-controller layer, and the window's focus: it watches SDL's events as they
// arrive (beside whatever reads them from the queue) and feeds Input. Controllers plugged in before or after the
// start are opened as they come and closed as they go.
class GameControllers {
public:
    // Starts SDL's game-controller layer and the watch; a machine without one plays on without controllers.
    static void Start();
    // What the watch does with one event; tests hand it events of their own making.
    static void Handle(const SDL_Event& event);
    static int Connected();
};

}  // namespace hopline::platform
