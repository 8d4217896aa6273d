/*
 * Keeps races running one after another: each finish event starts a coroutine that pauses and then
 * calls StartRace again, so the single subscription made in Start carries the cycle until
 * OnDestroy removes it.
 */
#include "app/RaceStarter.h"

#include <algorithm>

#include "app/ChosenRace.h"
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
    const int courses = std::max(static_cast<int>(game->levels.size()), 1);
    // The index wraps around the course count, so 7 with 5 courses gives 2; counting at least one
    // course keeps the remainder from dividing by zero.
    ChosenRace::Choose(*game, mode, mapIndex ? std::optional<int>(*mapIndex % courses) : std::nullopt);
    const int seats = std::max(static_cast<int>(game->players.size()), 1);
    // With 8 racers in the scene, a request for 12 starts 8 and a request for 0 starts 1.
    ChosenRace::Start(*game, std::clamp(racerCount.value_or(ChosenRace::DefaultRacers(*game)), 1, seats));
}

}  // namespace hopline
