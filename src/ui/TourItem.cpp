/*
 * Fills one tour's tile from the tournament manager and opens or locks it by the current season.
 * Bind must run first, since the other methods use the widgets unchecked. SetupItem writes the
 * whole tile, while UpdateItem refreshes only what changes later; both end in ShowOpen, which sets
 * the lock, the button and the course picture. The tap handler reads the isAvailable flag that
 * ShowOpen leaves behind.
 */
#include "ui/TourItem.h"

#include <string>

#include "core/GameManager.h"
#include "localisation/FillMark.h"
#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/SeasonManager.h"
#include "progression/TournamentManager.h"
#include "ui/UiWidgets.h"
#include "ui/WorldRecordUi.h"

namespace hopline {
namespace {

// A tour names maps by their place in the game's full list; a build with fewer courses races the same map index
// wrapped round its courses, and the picture follows the race.
int RacedCourse(int mapIndex) {
    GameManager* game = GameManager::Instance;
    const int count = game ? static_cast<int>(game->levels.size()) : 0;
    // The second modulo brings negative indices into range: with 5 courses, 12 becomes 2 and -1
    // becomes 4. Without a game or courses the index passes unchanged, which also avoids dividing
    // by zero.
    return count > 0 ? ((mapIndex % count) + count) % count : mapIndex;
}

// Null when there is no manager, so callers need a single check for both cases.
TourInfo* Tour(int id) {
    TournamentManager* tournaments = TournamentManager::instance;
    return tournaments ? tournaments->GetTourInfo(id) : nullptr;
}

}  // namespace

void TourItem::Bind(const UiWidgets& w) {
    titleText = w.Get<platform::Label>("titleText");
    entryFeeText = w.Get<platform::Label>("entryFeeText");
    rewardText = w.Get<platform::Label>("rewardText");
    winCountText = w.Get<platform::Label>("winCountText");
    mapImage = w.Get<platform::Image>("mapImage");
    lockImage = w.Find("lockImage");
    lockText = w.Get<platform::Label>("lockText");
    entryFeeTitle = w.Get<platform::Label>("entryFeeTitle");
    rewardTitle = w.Get<platform::Label>("rewardTitle");
    winTitle = w.Get<platform::Label>("winTitle");
    entryButton = w.Get<platform::Button>("entryButton");
}

void TourItem::Start() {
    entryFeeTitle->SetText(MultiLanguageControl::GetText(TextKeys::entryFee));
    rewardTitle->SetText(MultiLanguageControl::GetText(TextKeys::reward));
    winTitle->SetText(MultiLanguageControl::GetText(TextKeys::win));
    // The handler holds a Ref instead of the bare pointer and tests it on each tap, in case the
    // tile has gone by then.
    platform::Ref<TourItem> self = this;
    entryButton->onClick.Subscribe([self] {
        if (!self || !self->isAvailable) return;
        if (TournamentManager* tournaments = TournamentManager::instance) tournaments->EnterTournament(self->tourID);
    });
}

void TourItem::SetupItem() {
    TourInfo* tour = Tour(tourID);
    if (!tour) return;
    // Tours count from 0 in the code and from 1 on screen.
    titleText->SetText(MultiLanguageControl::GetText(TextKeys::tour) + " " + std::to_string(tourID + 1));
    entryFeeText->SetText(std::to_string(tour->entryFee));
    rewardText->SetText(std::to_string(tour->reward));
    winCountText->SetText(std::to_string(tour->winCount()));
    ShowOpen(SeasonManager::CurrentSeason() >= tour->openLevel, tour->openLevel);
}

void TourItem::UpdateItem() {
    TourInfo* tour = Tour(tourID);
    if (!tour) return;
    winCountText->SetText(std::to_string(tour->winCount()));
    // A locked tile is not opened here; that takes SetupItem, which TournamentUI calls when the
    // tour's season completes. For an open tile this picks up the day's new course.
    if (isAvailable) ShowOpen(SeasonManager::CurrentSeason() >= tour->openLevel, tour->openLevel);
}

// The entry button follows the lock, so a locked tour cannot take the fee.
void TourItem::ShowOpen(bool open, int openLevel) {
    isAvailable = open;
    lockImage->SetActive(!open);
    entryButton->interactable = open;
    if (!open) {
        lockText->SetText(
            FillMark(MultiLanguageControl::GetText(TextKeys::reachLevel), "*", std::to_string(openLevel)));
        // A locked tour keeps whatever picture it had, as the course is looked up only for open
        // ones.
        return;
    }
    TourInfo* tour = Tour(tourID);
    WorldRecordUi* records = worldRecordUi.Get();
    // The active map can lie beyond the courses of this build, so it is wrapped before the picture
    // is fetched.
    if (tour && records) mapImage->sprite = records->MapSprite(RacedCourse(tour->GetCurrentActiveMapID()));
}

}  // namespace hopline
