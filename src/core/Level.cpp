/*
 * Answers where a course starts: at the transform of its start reference, or at the level's own
 * position when that reference gives null.
 */
#include "core/Level.h"

#include "platform/scene/GameObject.h"

namespace hopline {

glm::vec3 Level::GetStartPosition() const {
    if (auto* start = startPosition.Get()) return start->transform()->position();
    return transform()->position();
}

void Level::SetGoldType(LevelGoldType) {}
void Level::UpdateRanks() {}
void Level::OnEnable() {}
void Level::Start() {}
void Level::Update() {}
void Level::OnDestroy() {}
void Level::OnGameStarted(Level*) {}
void Level::OnGameFinished(GameMode, int) {}

}  // namespace hopline
