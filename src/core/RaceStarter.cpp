#include "core/RaceStarter.h"

#include <algorithm>

#include "core/GameManager.h"

namespace hopline {

void RaceStarter::Start() {
    GameManager::GameFinishedEvent.Subscribe(this, &RaceStarter::OnGameFinished);
    StartCoroutine(StartAfterFirstFrame());
}

void RaceStarter::OnDestroy() { GameManager::GameFinishedEvent.Unsubscribe(this, &RaceStarter::OnGameFinished); }

// The racers dress themselves at the end of their first frame; the race is set up over them after that.
platform::Task RaceStarter::StartAfterFirstFrame() {
    co_await platform::NextFrame();
    if (GameManager* game = GameManager::Instance) game->LoadingFinished();
    StartRace();
}

void RaceStarter::OnGameFinished(GameMode, int) { StartCoroutine(NextRaceAfterPause()); }

platform::Task RaceStarter::NextRaceAfterPause() {
    co_await platform::WaitForSeconds(NextRaceSeconds);
    StartRace();
}

void RaceStarter::StartRace() {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    game->isBonusMode = false;
    game->isTournamentGame = false;
    game->isRecordMode = false;
    game->gameMode = mode.value_or(game->defaultGameMode);
    const int courses = std::max(static_cast<int>(game->levels.size()), 1);
    if (mapIndex)
        game->currentMapIndex = *mapIndex % courses;
    else
        game->ChooseMapID();
    const int defaultCount =
        game->gameMode == GameMode::fixedLap ? 4 : game->GetPlayerCountOnBattleRoyale(game->currentMapIndex + 1);
    game->activePlayerCount =
        std::clamp(racerCount.value_or(defaultCount), 1, std::max(static_cast<int>(game->players.size()), 1));
    game->lapCount = 3;
    game->SetPlayerRanksForStart();
    // As after a search for a normal race: the racers dress and the opponents are named for it.
    GameManager::StartSearchingEvent.Invoke();
    game->StartGame(game->currentMapIndex, true);
}

}  // namespace hopline
