#pragma once
#include "platform/scene/Component.h"

namespace hopline {

// Walks the menus by itself, pressing the buttons where they are: Play on the main menu, then back to the menu at
// the end of each race (and out of the bonus race's result), until it has played `races` races; then it asks the game
// to quit. With the player bot at the wheel it plays the whole game without a hand.
class MenuPlayer : public platform::Component {
public:
    int races = 1;
    // Frames a screen stays before the next press, as a player reads it.
    int pauseFrames = 30;

    int racesPlayed() const { return _racesPlayed; }
    void Update() override;

private:
    int _racesPlayed = 0;
    int _framesOnScreen = 0;
    int _lastScreen = -1;
};

}  // namespace hopline
