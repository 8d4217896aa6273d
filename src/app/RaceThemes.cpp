/*
 * Passes the race manager's theme calls on to the theme manager held in the component's reference,
 * and drops them while that reference is empty.
 */
#include "app/RaceThemes.h"

#include <optional>

#include "core/GameManager.h"
#include "presentation/ThemeManager.h"
#include "progression/TournamentManager.h"

namespace hopline {

void RaceThemes::Awake() { RaceManagerServices::themes = this; }

void RaceThemes::OnDestroy() {
    // The slot is cleared only while it still points here, so another component registered since
    // then keeps its place.
    if (RaceManagerServices::themes.Get() == this) RaceManagerServices::themes = nullptr;
}

void RaceThemes::ChangeNewTheme() {
    ThemeManager* manager = themes.Get();
    if (!manager) return;
    const GameManager* game = GameManager::Instance;
    const bool tournament = game && game->isTournamentGame && TournamentManager::instance;
    manager->ChangeNewTheme(tournament ? std::optional<int>(TournamentManager::instance->activeTourID) : std::nullopt);
}

void RaceThemes::ChangeTheme() {
    if (ThemeManager* manager = themes.Get()) manager->ChangeTheme();
}

void RaceThemes::ChangeBackgroundType(int type) {
    if (ThemeManager* manager = themes.Get()) manager->ChangeBackgroundType(type);
}

}  // namespace hopline
