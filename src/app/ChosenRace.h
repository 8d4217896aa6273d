#pragma once
#include <optional>

#include "progression/GameMode.h"

namespace hopline {

class GameManager;

// A normal race picked outside the menus (by the command line or the headless runner): whatever is not chosen
// is chosen as the game chooses it.
class ChosenRace {
public:
    // Bonus, tournament and record flags off; the mode (or the default one); the course index (or the game's
    // choice, which depends on the mode).
    static void Choose(GameManager& game, std::optional<GameMode> mode, std::optional<int> mapIndex);
    // The racer count the game itself takes for the chosen mode and course.
    static int DefaultRacers(const GameManager& game);
    // A normal race's laps.
    static constexpr int DefaultLaps = 3;
    // Racers, laps and the start ranks; announced as after a search (the racers dress, the opponents are
    // named), then built and counted down.
    static void Start(GameManager& game, int racers, int laps = DefaultLaps);
};

}  // namespace hopline
