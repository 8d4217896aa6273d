/*
 * Switches a level's coin layouts and props on and off, gives the start point, and tracks whether
 * a game is running.
 */
#include "course/Level.h"

#include "platform/scene/GameObject.h"

namespace hopline {

glm::vec3 Level::GetStartPosition() const {
    if (auto* start = startPosition.Get()) return start->transform()->position();
    return transform()->position();
}

// At most one layout is shown, and None hides both. An unlisted value returns early and changes
// nothing.
void Level::SetGoldType(LevelGoldType type) {
    bool normal = false;
    bool bonus = false;
    switch (type) {
        case LevelGoldType::None:
            break;
        case LevelGoldType::Normal:
            normal = true;
            break;
        case LevelGoldType::Bonus:
            bonus = true;
            break;
        default:
            return;
    }
    if (auto* layout = normalGoldPath.Get()) layout->SetActive(normal);
    if (auto* layout = bonusGoldPath.Get()) layout->SetActive(bonus);
}

void Level::ShowProps(bool show) {
    if (auto* decoration = props.Get()) decoration->SetActive(show);
}

// Clears the flag so that a level destroyed mid-game does not leave it set.
void Level::OnDestroy() { isGamePlaying = false; }

void Level::OnGameStarted(Level*) { isGamePlaying = true; }
void Level::OnGameFinished(GameMode, int) { isGamePlaying = false; }

}  // namespace hopline
