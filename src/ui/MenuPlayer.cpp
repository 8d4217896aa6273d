#include "ui/MenuPlayer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/QuitRequest.h"
#include "services/PromotionCards.h"
#include "ui/BonusFinishUi.h"
#include "ui/FinishUi.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuUi.h"
#include "ui/UiManagerNew.h"
#include "ui/UiPress.h"

namespace hopline {

void MenuPlayer::Update() {
    UiManagerNew* ui = UiManagerNew::Instance;
    if (!ui) return;
    const int screen = static_cast<int>(ui->CurrentPanel());
    if (screen != _lastScreen) {
        _lastScreen = screen;
        _framesOnScreen = 0;
        if (ui->CurrentPanel() == UiPanelType::Finish) ++_racesPlayed;
        return;
    }
    // The loading panel lies over the menu until the game is set up.
    if (!scene()->FindObjectsOfType<LoadingPanel>().empty()) return;
    // A press that found nothing (the screen was still fading in) is tried again.
    if (++_framesOnScreen % pauseFrames != 0) return;
    // A house card (a tip between races) lies over the screen until it is closed, as a player closes it.
    if (PromotionCards* cards = scene()->FindObjectOfType<PromotionCards>(); cards && cards->interstitialShown()) {
        if (cards->onCloseInterstitial) cards->onCloseInterstitial();
    } else if (BonusFinishUi* bonus = ui->bonusFinishUi.Get(); bonus && bonus->gameObject()->activeInHierarchy()) {
        UiPress::Press(bonus->exitButton.Get());
    } else if (ui->CurrentPanel() == UiPanelType::MainMenu) {
        if (_racesPlayed >= races) {
            platform::QuitRequest::Request();
            return;
        }
        if (MainMenuUi* menu = ui->mainMenuUi.Get()) UiPress::Press(menu->playButton.Get());
    } else if (ui->CurrentPanel() == UiPanelType::Finish) {
        if (FinishUi* finish = ui->finishUi.Get()) UiPress::Press(finish->returnToMainMenuButton.Get());
    }
}

}  // namespace hopline
