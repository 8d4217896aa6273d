#pragma once
#include <cstddef>
#include <filesystem>

#include "movement/RacerMoments.h"
#include "platform/scene/Component.h"
#include "progression/GameMode.h"

namespace hopline::platform {
class Button;
}

namespace hopline {

class Level;

// The game's sound: it makes every sound of the sounds file at start and plays them as the game raises its
// events — the player's jumps, landings, throws, gadgets and coins, the countdown, the player's laps and final
// lap, every elimination, the win or the loss and every button — with a music loop for the menus and one for
// races. M mutes and unmutes. It only listens: the race runs the same with it or without it.
class GameSounds : public platform::Component {
public:
    std::filesystem::path soundsFile;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnMoment(Controller* racer, RacerMoment moment);
    void OnCountdown(int step);
    void OnLevelCreated(Level* level);
    void OnGameFinished(GameMode mode, int rank);
    void OnLoadingFinished();
    void OnButtonPressed(platform::Button* button);
    // Laps and eliminations are read off the race once a frame, after the race manager has judged them.
    void HearLaps();

    int _playerLaps = 0;
    std::size_t _finishedHeard = 0;
};

}  // namespace hopline
