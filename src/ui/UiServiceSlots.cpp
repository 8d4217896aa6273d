#include "ui/UiServiceSlots.h"

#include "platform/scene/Log.h"
#include "ui/GamePlayUi.h"
#include "ui/MainMenuUi.h"
#include "ui/UiManagerNew.h"

namespace hopline {
namespace {

UiManagerNew* Manager() { return UiManagerNew::Instance; }

void Show(UiPanelType type) {
    if (UiManagerNew* ui = Manager()) ui->ShowPanel(type);
}

// A screen that is not built yet leaves the player where he is rather than on a blank screen.
void ShowIfBuilt(UiPanelType type) {
    UiManagerNew* ui = Manager();
    if (!ui) return;
    if (ui->HasPanel(type))
        ui->ShowPanel(type);
    else
        platform::Log::Warning("the screen {} is not in this game yet", static_cast<int>(type));
}

}  // namespace

UiServiceSlots::UiServiceSlots() {
    RaceManagerServices::panels = this;
    FinishServices::panels = this;
    ProgressionServices::panels = this;
    RacerServices::raceScreens = this;
}

UiServiceSlots::~UiServiceSlots() {
    if (RaceManagerServices::panels.Get() == static_cast<RaceManagerServices::Panels*>(this))
        RaceManagerServices::panels = nullptr;
    if (FinishServices::panels.Get() == static_cast<FinishServices::Panels*>(this)) FinishServices::panels = nullptr;
    if (ProgressionServices::panels.Get() == static_cast<ProgressionServices::Panels*>(this))
        ProgressionServices::panels = nullptr;
    if (RacerServices::raceScreens.Get() == static_cast<RacerServices::RaceScreens*>(this))
        RacerServices::raceScreens = nullptr;
}

void UiServiceSlots::ShowEmptyPanel() { Show(UiPanelType::Empty); }
void UiServiceSlots::ShowGamePlayPanel() { Show(UiPanelType::GamePlay); }
void UiServiceSlots::ShowMainMenuPanel() { Show(UiPanelType::MainMenu); }

// The bonus loading view comes with the finish screens; until then the bonus race starts at once.
void UiServiceSlots::StartBonusLoading(std::function<void()> onLoaded) {
    if (onLoaded) onLoaded();
}

void UiServiceSlots::HideBonusLoading() {}
void UiServiceSlots::HideBonusFinish() {}

void UiServiceSlots::CheckForBonusLevel() {
    if (UiManagerNew* ui = Manager())
        if (MainMenuUi* menu = ui->mainMenuUi.Get()) menu->CheckForBonusLevel();
}

void UiServiceSlots::ShowMainMenu() { Show(UiPanelType::MainMenu); }
void UiServiceSlots::ShowTournamentFinish() { ShowIfBuilt(UiPanelType::TournamentFinish); }

void UiServiceSlots::ShowRateUsPanel() {
    if (UiManagerNew* ui = Manager()) ui->ShowRateUsPanel();
}

void UiServiceSlots::ShowTourPopup(int tourId) {
    if (UiManagerNew* ui = Manager())
        if (MainMenuUi* menu = ui->mainMenuUi.Get()) menu->ShowTourPopup(tourId);
}

void UiServiceSlots::OpenGoldPopup() {
    if (UiManagerNew* ui = Manager()) ui->OpenGoldPopup();
}

void UiServiceSlots::ShowTournamentPanel() { ShowIfBuilt(UiPanelType::Tournament); }

void UiServiceSlots::SetLapCount(int currentLap, int lapCount) {
    if (UiManagerNew* ui = Manager()) ui->SetLapCount(currentLap, lapCount);
}

void UiServiceSlots::SetEliminatePlayer(int playerID, const std::string& playerName, const platform::Color& color) {
    if (UiManagerNew* ui = Manager()) ui->SetEliminatePlayer(playerID, playerName, color);
}

void UiServiceSlots::HideEliminateNotice() {
    if (UiManagerNew* ui = Manager())
        if (GamePlayUi* hud = ui->gamePlayUi.Get()) hud->HideEliminateNotice();
}

}  // namespace hopline
