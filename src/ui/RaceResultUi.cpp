/*
 * Writes the title and place of a finished race into the panel, and passes a press of its button,
 * or Back, through Next to the game manager.
 */
#include "ui/RaceResultUi.h"

#include <string>

#include "core/GameManager.h"
#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UiWidgets.h"

namespace hopline {

void RaceResultUi::Bind(const UiWidgets& w) {
    titleText = w.Get<platform::Label>("titleText");
    rankText = w.Get<platform::Label>("rankText");
    nextButton = w.Get<platform::Button>("nextButton");
}

void RaceResultUi::Start() {
    platform::Ref<RaceResultUi> self = this;
    nextButton->onClick.Subscribe([self] {
        if (self) self->Next();
    });
}

// The mode plays no part: rank 1 gets the winning title, while rank 2 gets the losing one and
// reads "2".
void RaceResultUi::UpdateFinishUi(GameMode, int rank) {
    titleText->SetText(MultiLanguageControl::GetText(rank == 1 ? TextKeys::youWin : TextKeys::youLose));
    rankText->SetText(std::to_string(rank));
}

// Leaving the bonus level has its own way back; every other race leaves as the finish screen's exit does.
void RaceResultUi::Next() {
    // A call while the panel is hidden must not end a race.
    if (!IsShown()) return;
    GameManager* game = GameManager::Instance;
    if (!game) return;
    if (game->IsInBonusMode())
        game->ExitOnBonus();
    else
        game->SetUserActionOnFinish(UserActionOnFinish::Exit);
}

}  // namespace hopline
