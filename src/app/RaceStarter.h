#pragma once
#include <optional>

#include "platform/scene/Component.h"
#include "progression/GameMode.h"

namespace hopline {

// Straight into a race, without the menus: once every manager and racer has finished its first frame, it
// finishes the loading and starts a normal race on the asked course, mode and racer count. Whatever is not
// asked for is chosen as the game chooses it. A few seconds after the player's race ends the next one starts.
class RaceStarter : public platform::Component {
public:
    // How long the finish (the dance or the defeat) stays on screen before the next race.
    static constexpr float NextRaceSeconds = 5.0f;

    std::optional<int> mapIndex;
    std::optional<GameMode> mode;
    std::optional<int> racerCount;

    void Start() override;
    void OnDestroy() override;

    // Which course the race runs on, how, and with how many racers; then the race is built and counted down.
    void StartRace();

private:
    platform::Task StartAfterFirstFrame();
    platform::Task NextRaceAfterPause();
    void OnGameFinished(GameMode mode, int rank);
};

}  // namespace hopline
