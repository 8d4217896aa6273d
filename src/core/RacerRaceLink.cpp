/*
 * Connects the racers to the race manager through one link object, held here and published in
 * RacerServices::race between Open and Close. Race facts are read from the manager at each call,
 * so racers see its current values, while Follow subscribes a racer to the race events and returns
 * the function that undoes it.
 */
#include "core/RacerRaceLink.h"

#include <memory>

#include "core/GameManager.h"
#include "movement/Controller.h"
#include "progression/AILevels.h"

namespace hopline {
namespace {

// One race manager per scene, so one link at a time.
std::unique_ptr<RacerRaceLink> openLink;

}  // namespace

void RacerRaceLink::Open(GameManager& game) {
    openLink = std::make_unique<RacerRaceLink>(game);
    RacerServices::race = openLink.get();
}

// The link keeps a plain reference to its manager, so this must run before that manager is
// destroyed.
void RacerRaceLink::Close(GameManager& game) {
    // Compared by address, so a second manager's Close leaves the first one's link in place.
    if (!openLink || &openLink->_game != &game) return;
    // The slot is emptied before the link is freed, and only if it still points to this link.
    if (RacerServices::race.Get() == openLink.get()) RacerServices::race = nullptr;
    openLink.reset();
}

GameMode RacerRaceLink::GetCurrentGameMode() const { return _game.gameMode; }
int RacerRaceLink::GetLapCount() const { return _game.lapCount; }
int RacerRaceLink::GetLivePlayerCount() const { return _game.GetLivePlayerCount(); }
bool RacerRaceLink::IsInBonusMode() const { return _game.IsInBonusMode(); }
bool RacerRaceLink::IsInRecordMode() const { return _game.IsInRecordMode(); }
int RacerRaceLink::GetCurrentLevelID() const { return _game.GetCurrentLevelID(); }

std::function<void()> RacerRaceLink::Follow(Controller& racer) {
    const platform::EventToken searching =
        GameManager::StartSearchingEvent.Subscribe(&racer, &Controller::UpdateCharacter);
    const platform::EventToken created = GameManager::LevelCreatedEvent.Subscribe(&racer, &Controller::OnLevelCreated);
    const platform::EventToken started = GameManager::GameStartedEvent.Subscribe(&racer, &Controller::OnGameStarted);
    const platform::EventToken finished = GameManager::GameFinishedEvent.Subscribe(&racer, &Controller::OnGameFinished);
    // The events are static, so the racer can leave them after the race manager is gone.
    return [=] {
        // The tokens are copied into this function, so it needs neither the link nor the racer.
        GameManager::StartSearchingEvent.Unsubscribe(searching);
        GameManager::LevelCreatedEvent.Unsubscribe(created);
        GameManager::GameStartedEvent.Unsubscribe(started);
        GameManager::GameFinishedEvent.Unsubscribe(finished);
    };
}

void RacerRaceLink::PlayerRaceFinished(int userScore) { AILevels::Instance().RaceFinished(userScore); }

}  // namespace hopline
