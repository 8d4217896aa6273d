#include "store/OpponentNames.h"

#include "core/GameManager.h"
#include "movement/Controller.h"
#include "store/NicknameContainer.h"

namespace hopline {

// Ahead of the other search handlers, so the racers carry their names when they set up for the race.
void OpponentNames::Start() { GameManager::StartSearchingEvent.SubscribeFirst(this, &OpponentNames::NameOpponents); }

void OpponentNames::OnDestroy() { GameManager::StartSearchingEvent.Unsubscribe(this, &OpponentNames::NameOpponents); }

void OpponentNames::NameOpponents() {
    NicknameContainer& roster = NicknameContainer::Instance();
    roster.ClearIndexes();
    for (const auto& ref : racers)
        if (Controller* racer = ref.Get(); racer && racer->isAIPlayer) racer->SetPlayer(roster.GetRandomName());
}

}  // namespace hopline
