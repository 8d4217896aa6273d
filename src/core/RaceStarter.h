#pragma once
#include <optional>

#include "core/GameMode.h"
#include "platform/scene/Component.h"

namespace hopline {

// Straight into a race, without the menus: once every manager and racer has finished its first frame, it
// finishes the loading and starts a normal race on the asked course, mode and racer count. Whatever is not
// asked for is chosen as the game chooses it.
class RaceStarter : public platform::Component {
public:
    std::optional<int> mapIndex;
    std::optional<GameMode> mode;
    std::optional<int> racerCount;

    void Start() override;

    // Which course the race runs on, how, and with how many racers; then the race is built and counted down.
    void StartRace();

private:
    platform::Task StartAfterFirstFrame();
};

}  // namespace hopline
