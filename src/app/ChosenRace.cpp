/*
 * Sets up and launches a race from outside the menus. Call Choose first: DefaultRacers and Start
 * work from the mode and course index it leaves in the game.
 */
#include "app/ChosenRace.h"

#include "core/GameManager.h"

namespace hopline {

void ChosenRace::Choose(GameManager& game, std::optional<GameMode> mode, std::optional<int> mapIndex) {
    game.isBonusMode = false;
    game.isTournamentGame = false;
    game.isRecordMode = false;
    // Set before ChooseMapID, whose pick depends on the mode.
    game.gameMode = mode.value_or(game.defaultGameMode);
    if (mapIndex)
        game.currentMapIndex = *mapIndex;
    else
        game.ChooseMapID();
}

int ChosenRace::DefaultRacers(const GameManager& game) {
    // The index counts from 0, the battle royale lookup from 1.
    return game.gameMode == GameMode::fixedLap ? 4 : game.GetPlayerCountOnBattleRoyale(game.currentMapIndex + 1);
}

void ChosenRace::Start(GameManager& game, int racers, int laps) {
    game.activePlayerCount = racers;
    game.lapCount = laps;
    game.SetPlayerRanksForStart();
    GameManager::StartSearchingEvent.Invoke();
    game.StartGame(game.currentMapIndex, true);
}

}  // namespace hopline
