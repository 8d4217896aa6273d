#include "course/Level.h"

#include "ai/NavMeshManager.h"
#include "core/GameManager.h"
#include "core/RaceManagerServices.h"
#include "platform/scene/GameObject.h"

namespace hopline {

glm::vec3 Level::GetStartPosition() const {
    if (auto* start = startPosition.Get()) return start->transform()->position();
    return transform()->position();
}

void Level::SetGoldType(LevelGoldType type) {
    bool normal = false;
    bool bonus = false;
    switch (type) {
        case LevelGoldType::None: break;
        case LevelGoldType::Normal: normal = true; break;
        case LevelGoldType::Bonus: bonus = true; break;
        default: return;
    }
    if (auto* layout = normalGoldPath.Get()) layout->SetActive(normal);
    if (auto* layout = bonusGoldPath.Get()) layout->SetActive(bonus);
}

void Level::UpdateRanks() {
    if (auto* ranking = navMesh.Get()) ranking->UpdateRanks();
}

void Level::OnEnable() {
    auto* decoration = props.Get();
    if (!decoration) return;
    const auto* developer = RaceManagerServices::developer.Get();
    decoration->SetActive(developer && developer->useProps());
}

void Level::Start() {
    if (GameManager* game = GameManager::Instance) players = game->GetActivePlayers();
    if (auto* ranking = navMesh.Get()) ranking->InitNavNesh(players, finishPosition);
    GameManager::GameStartedEvent.Subscribe(this, &Level::OnGameStarted);
    GameManager::GameFinishedEvent.Subscribe(this, &Level::OnGameFinished);
    _subscribed = true;
}

void Level::Update() {
    GameManager* game = GameManager::Instance;
    if (isGamePlaying && game && !game->IsInBonusMode()) UpdateRanks();
}

void Level::OnDestroy() {
    isGamePlaying = false;
    if (!_subscribed) return;
    GameManager::GameStartedEvent.Unsubscribe(this, &Level::OnGameStarted);
    GameManager::GameFinishedEvent.Unsubscribe(this, &Level::OnGameFinished);
}

void Level::OnGameStarted(Level*) { isGamePlaying = true; }
void Level::OnGameFinished(GameMode, int) { isGamePlaying = false; }

}  // namespace hopline
