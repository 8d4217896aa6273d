/*
 * Turns place numbers from the live ranking, finishes and eliminations into changes on single
 * rows, looked up through Row. Awake subscribes SetRanking to NavMeshManager's rank update event
 * and OnDestroy undoes that, so live places arrive by event rather than by polling.
 */
#include "core/RankingManager.h"

#include "ai/NavMeshManager.h"
#include "core/GameManager.h"
#include "core/RankItem.h"
#include "movement/Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSingleton.h"

namespace hopline {

void RankingManager::Awake() {
    _duplicate = !platform::SceneSingleton::Claim(Instance, this);
    if (_duplicate) return;
    NavMeshManager::RanksUpdatedEvent.Subscribe(this, &RankingManager::SetRanking);
}

void RankingManager::OnDestroy() {
    if (_duplicate) return;
    NavMeshManager::RanksUpdatedEvent.Unsubscribe(this, &RankingManager::SetRanking);
    platform::SceneSingleton::Release(Instance, this);
}

// Takes a zero-based index; one outside the list gives null, which callers treat as nothing to do.
RankItem* RankingManager::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(rankItems.size())) return nullptr;
    return rankItems[index];
}

void RankingManager::ResetRanking() {
    const int racers = GameManager::Instance ? GameManager::Instance->GetActivePlayerCount() : 0;
    for (int i = 0; i < static_cast<int>(rankItems.size()); ++i) {
        RankItem* row = rankItems[i];
        if (!row) continue;
        row->ResetItem();
        row->gameObject()->SetActive(racers > 1 && i < racers);
    }
}

void RankingManager::SetRanking() {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    _players = game->GetActivePlayers();
    const int live = game->GetLivePlayerCount();
    for (Controller* racer : _players) {
        const int rank = racer->GetPlayerRank();
        if (rank <= 0) continue;
        if (RankItem* row = Row(rank - 1)) row->SetPlayer(rank, racer, rank == live);
    }
}

void RankingManager::PlayerFinished(Controller* controller, int rank) {
    RankItem* row = Row(rank - 1);
    if (!row || !controller) return;
    const int live = GameManager::Instance ? GameManager::Instance->GetLivePlayerCount() : 0;
    // The holder must be set before the freeze, because a finished row ignores SetPlayer.
    row->SetPlayer(rank, controller, rank == live);
    row->PlayerFinished(rank, controller->GetPlayerName());
}

void RankingManager::EliminatePlayer() {
    if (!GameManager::Instance) return;
    // The live count must already exclude the racer who is out: with four racers and one just
    // eliminated it is 3, and index 3 is the row of place 4.
    if (RankItem* row = Row(GameManager::Instance->GetLivePlayerCount())) row->EliminatePlayer();
}

}  // namespace hopline
