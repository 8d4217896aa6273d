/*
 * Shows the bonus level's outcome and passes its two buttons on to the adverts and the game. Bind
 * has to fill the references before Start subscribes to the clicks or SetupPanel writes to the
 * widgets, since neither checks the buttons for null. SetupPanel decides what is visible from the
 * advert state and the language at that moment; nothing here refreshes it later.
 */
#include "ui/BonusFinishUi.h"

#include <string>

#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "localisation/MultiLanguageControl.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

constexpr int kBonusLetterCount = 5;

bool RewardedReady() { return FinishServices::adverts && FinishServices::adverts->isRewardedReady(); }

}  // namespace

void BonusFinishUi::Bind(const UiWidgets& w) {
    goldCount = w.Get<platform::Label>("goldCount");
    raceAgainButton = w.Get<platform::Button>("raceAgainButton");
    exitButton = w.Get<platform::Button>("exitButton");
    levelImage = w.Find("levelImage");
    bonusTextForeign = w.Get<platform::Label>("bonusTextForeign");
    levelTextForeign = w.Get<platform::Label>("levelTextForeign");
    for (int i = 0; i < kBonusLetterCount; ++i) bonusLetters.emplace_back(w.Find("bonusLetter" + std::to_string(i)));
}

void BonusFinishUi::Start() {
    // The handlers hold a Ref instead of a bare this, so a click that arrives after the component
    // is gone does nothing.
    platform::Ref<BonusFinishUi> self = this;
    raceAgainButton->onClick.Subscribe([self] {
        if (self) self->RaceAgainButtonClicked();
    });
    exitButton->onClick.Subscribe([self] {
        if (self) self->ExitButtonClicked();
    });
}

void BonusFinishUi::SetupPanel(int collectedGold) {
    goldCount->SetText(std::to_string(collectedGold));
    gameObject()->SetActive(true);
    raceAgainButton->gameObject()->SetActive(RewardedReady());
    // English has its titles as letter objects and an image, other languages as two labels, so one
    // set is switched on and the other off.
    const bool english = MultiLanguageControl::CurrentLanguage() == Languages::EN;
    for (const auto& letter : bonusLetters)
        if (letter) letter->SetActive(english);
    levelImage->SetActive(english);
    bonusTextForeign->gameObject()->SetActive(!english);
    levelTextForeign->gameObject()->SetActive(!english);
}

void BonusFinishUi::RaceAgainButtonClicked() {
    if (FinishServices::analytics) FinishServices::analytics->BonusRewardedButtonClicked();
    if (!FinishServices::adverts) return;
    // The callback captures nothing of the panel and looks up the game when it runs, so it does
    // not depend on the panel still existing.
    FinishServices::adverts->showRewarded([] {
        if (GameManager* game = GameManager::Instance) game->RestartBonusLevel();
        if (FinishServices::analytics) FinishServices::analytics->BonusRewardedButtonCompleted();
    });
}

void BonusFinishUi::ExitButtonClicked() {
    if (GameManager* game = GameManager::Instance) game->ExitOnBonus();
}

}  // namespace hopline
