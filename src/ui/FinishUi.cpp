/*
 * Runs the screen shown when a race ends. UpdateFinishUi fills in the standings, the pass offer
 * and the records, hides the buttons that depend on the result, and lets UpdateProcessButton show
 * the fitting one once its wait on the season bar is over. The pass button goes to PassSeason,
 * while the other buttons go through Choose to the race manager. The return button and Back share
 * _returnAction, which changes as the result becomes known or the season is passed. Bind has to
 * run first, since the other methods use the widgets it finds.
 */
#include "ui/FinishUi.h"

#include <initializer_list>
#include <string>

#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUnits.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "presentation/BasicRoutineHandler.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "ui/LeaderboardItem.h"
#include "ui/ProgressBarScript.h"
#include "ui/RecordSentence.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

using Remote = RemoteConfigController;
using Action = UserActionOnFinish;

// Asks the season manager afresh at each call, so the answer follows its current finish state and
// not one stored here.
bool Lost() { return SeasonManager::Instance().GameFinishState == GameFinishState::Failed; }

// A null widget is skipped, so callers can pass the content of a Ref without testing it first.
void SetShown(const platform::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

void FinishUi::Bind(const UiWidgets& w) {
    returnToMainMenuButton = w.Get<platform::Button>("returnToMainMenuButton");
    tryAgainWithoutVideoButton = w.Get<platform::Button>("tryAgainWithoutVideoButton");
    tryAgainVideoButton = w.Get<platform::Button>("tryAgainVideoButton");
    seasonCompletedButton = w.Get<platform::Button>("seasonCompletedButton");
    nextMatchButton = w.Get<platform::Button>("nextMatchButton");
    passButton = w.Get<platform::Button>("passButton");
    triangle = w.Get<platform::RectTransform>("triangle");
    recordPanel = w.Find("recordPanel");
    percentageText = w.Get<platform::Label>("percentageText");
    worldRecordSec = w.Get<platform::Label>("worldRecordSec");
    personalRecordSec = w.Get<platform::Label>("personalRecordSec");
    glow = w.Find("glow");
    passButtonGoldCount = w.Get<platform::Label>("passButtonGoldCount");
    goldText = w.Get<platform::Label>("goldText");
    leaderBoardPanel.leaderBoard = w.Get<platform::RectTransform>("leaderBoard");
    leaderBoardPanel.leaderBoardLayout = w.Get<platform::VerticalLayoutGroup>("leaderBoard");
    _layout.seasonBar = w.Get<platform::RectTransform>("progressBar");
    // Taken from the Ref filled a few lines above, so the leaderBoard lookup has to come before
    // this. The layout moves the same widgets that the rest of the class shows and hides.
    _layout.standings = leaderBoardPanel.leaderBoard.Get();
    _layout.passOffer = w.Get<platform::RectTransform>("passButton");
    _layout.passGlow = w.Get<platform::RectTransform>("glow");
    _layout.records = w.Get<platform::RectTransform>("recordPanel");
    _layout.buttonRow = w.Get<platform::RectTransform>("buttonRow");
}

void FinishUi::Start() {
    // The handlers hold a Ref and test it before each use, so a click that arrives after the
    // screen is gone does nothing.
    platform::Ref<FinishUi> self = this;
    const auto bind = [self](platform::Button* button, auto action) {
        button->onClick.Subscribe([self, action] {
            if (self) action(*self);
        });
    };
    // The action is read at the click, not here, so one handler serves both Exit and
    // CompleteSeason.
    bind(returnToMainMenuButton.Get(), [](FinishUi& ui) { ui.Choose(ui._returnAction); });
    bind(tryAgainWithoutVideoButton.Get(), [](FinishUi& ui) { ui.Choose(Action::TryAgain); });
    bind(tryAgainVideoButton.Get(), [](FinishUi& ui) { ui.Choose(Action::TryAgain); });
    bind(seasonCompletedButton.Get(), [](FinishUi& ui) { ui.Choose(Action::CompleteSeason); });
    bind(nextMatchButton.Get(), [](FinishUi& ui) { ui.Choose(Action::NextLevel); });
    bind(passButton.Get(), [](FinishUi& ui) { ui.PassSeason(); });
}

void FinishUi::OnEnable() { GameManager::GoldCountChanged.Subscribe(this, &FinishUi::OnGoldCountChanged); }

void FinishUi::OnDisable() { GameManager::GoldCountChanged.Unsubscribe(this, &FinishUi::OnGoldCountChanged); }

void FinishUi::LateUpdate() {
    if (IsShown()) _layout.Apply();
}

void FinishUi::OnGoldCountChanged(int gold) { goldText->SetText(std::to_string(gold)); }

// Gold changes are heard only while the component is enabled, so each showing writes the current
// count itself.
void FinishUi::Show(bool value) {
    UiPanelBase::Show(value);
    if (!value) return;
    if (GameManager* game = GameManager::Instance) OnGoldCountChanged(game->GoldCount());
}

// Follows the button's own state: while the button cannot be pressed, Back does nothing either.
void FinishUi::Back() {
    if (IsShown() && returnToMainMenuButton->IsInteractable()) Choose(_returnAction);
}

// With no race manager the choice is dropped.
void FinishUi::Choose(Action action) {
    if (GameManager* game = GameManager::Instance) game->SetUserActionOnFinish(action);
}

void FinishUi::UpdateFinishUi(GameMode gameMode, int) {
    if (gameMode == GameMode::fixedLap)
        leaderBoardPanel.FixedRaceFinish();
    else
        leaderBoardPanel.BattleRoyaleFinished();
    // Until the result is handled the return button means a plain exit, whatever the last race
    // left behind.
    _returnAction = Action::Exit;
    OfferPass();
    ShowRecords();
    // The screen is reused, so what the last race showed is cleared before the wait.
    // UpdateProcessButton only turns widgets on and relies on this.
    for (const platform::Component* widget : std::initializer_list<const platform::Component*>{
             tryAgainWithoutVideoButton.Get(), tryAgainVideoButton.Get(), seasonCompletedButton.Get(),
             nextMatchButton.Get(), triangle.Get()})
        SetShown(widget, false);
    // With no video to keep the stages, a lost race past the first stage offers no retry.
    const bool noRetry = Lost() && !(FinishServices::adverts && FinishServices::adverts->isRewardedReady()) &&
                         SeasonManager::CurrentStage() >= 1 && Remote::SeasonRewardedStatus;
    // The wait can outlast both the screen and the bar, so the lambdas hold Refs. A bar that is
    // gone makes the condition false instead of being read.
    platform::Ref<FinishUi> self = this;
    platform::Ref<ProgressBarScript> bar = progressBarScript;
    BasicRoutineHandler* routines = BasicRoutineHandler::Instance;
    // With no retry to offer, neither the marker nor a choice button appears, and the return
    // button stays at Exit. With no routine handler there is nothing to wait with, so the buttons
    // are shown at once.
    if (noRetry || !routines) {
        if (!noRetry) UpdateProcessButton();
        return;
    }
    routines->WaitUntil([bar] { return bar && bar->FillAnimRunning(); },
                        [self] {
                            if (self) self->UpdateProcessButton();
                        });
}

// The offer needs a lost race and a price above zero; a configured price of 0 turns it off.
void FinishUi::OfferPass() {
    const bool offer = Lost() && Remote::PassLevelGoldCount > 0;
    SetShown(passButton.Get(), offer);
    glow->SetActive(offer);
    if (!offer) return;
    // The price counts the current stage and those after it, as stages count from 0. At 100 gold a
    // stage, in a season of 5 with the current stage at 2, it is 100 * (5 - 2) = 300.
    passLevelGoldCount = Remote::PassLevelGoldCount *
                         (SeasonManager::Instance().StageCountInCurrentSeason() - SeasonManager::CurrentStage());
    passButtonGoldCount->SetText(std::to_string(passLevelGoldCount));
    // PassSeason turns the button off when it is used, so a new offer has to turn it on again.
    passButton->interactable = true;
}

void FinishUi::ShowRecords() {
    recordPanel->SetActive(Remote::ShowRecordOnFinishUi);
    GameManager* game = GameManager::Instance;
    // The panel's visibility is set before this return, so switching the records off also hides a
    // panel left over from an earlier race.
    if (!Remote::ShowRecordOnFinishUi || !game) return;
    const int map = game->currentMapIndex;
    worldRecordSec->SetText(RecordSentence::WorldRecord(game->worldRecord, map));
    personalRecordSec->SetText(RecordSentence::PersonalRecord(map));
    percentageText->SetText(RecordSentence::Percentage(game->worldRecord, map));
}

// Shows the one button that fits the finish state. It hides none of the others, so they must be
// hidden beforehand, as UpdateFinishUi does.
void FinishUi::UpdateProcessButton() {
    SetShown(triangle.Get(), true);
    _returnAction = Action::Exit;
    switch (SeasonManager::Instance().GameFinishState) {
        case GameFinishState::SeasonCompleted:
            SetShown(seasonCompletedButton.Get(), true);
            _returnAction = Action::CompleteSeason;
            break;
        case GameFinishState::LevelCompleted:
            SetShown(nextMatchButton.Get(), true);
            break;
        case GameFinishState::Failed:
            // A retry at the first stage is free, and so is one at any stage while the rewarded
            // setting is off. Otherwise the video button takes its place, and analytics is told
            // that it was shown.
            if (SeasonManager::CurrentStage() == 0 || !Remote::SeasonRewardedStatus) {
                SetShown(tryAgainWithoutVideoButton.Get(), true);
            } else {
                SetShown(tryAgainVideoButton.Get(), true);
                if (FinishServices::analytics) FinishServices::analytics->RewardedButtonShown();
            }
            break;
    }
    PlaceTriangle();
}

// The marker stands over the place where the next stage's part will start.
void FinishUi::PlaceTriangle() {
    platform::RectTransform* marker = triangle.Get();
    ProgressBarScript* bar = progressBarScript.Get();
    if (!marker || !bar) return;
    // The bar gives a world position, while the marker is placed in canvas units, hence the
    // factor. Only x changes; the marker keeps its height.
    const float x = bar->GetCurrentBarPosition().x * platform::CanvasUnits::UnitsPerWorldUnit;
    marker->SetAnchoredPosition({x, marker->anchoredPosition().y});
}

// Buys the rest of the season at the price OfferPass worked out. With a price of 300 and 250 gold,
// nothing happens at all.
void FinishUi::PassSeason() {
    GameManager* game = GameManager::Instance;
    if (!game || passLevelGoldCount <= 0 || game->GoldCount() < passLevelGoldCount) return;
    // Turned off before the gold is taken, so a second click cannot pay twice.
    passButton->interactable = false;
    glow->SetActive(false);
    platform::Ref<FinishUi> self = this;
    if (ProgressBarScript* bar = progressBarScript.Get())
        bar->FullFill([self] {
            if (self) SetShown(self->seasonCompletedButton.Get(), true);
        });
    game->SetGoldCount(game->GoldCount() - passLevelGoldCount);
    SeasonManager::Instance().PassSeasonWithGold();
    SetShown(tryAgainWithoutVideoButton.Get(), false);
    SetShown(tryAgainVideoButton.Get(), false);
    SetShown(triangle.Get(), false);
    // Set at once, without waiting for the bar, so leaving during the fill still completes the
    // season.
    _returnAction = Action::CompleteSeason;
    if (FinishServices::analytics) FinishServices::analytics->PassSeasonButtonClicked();
}

}  // namespace hopline
