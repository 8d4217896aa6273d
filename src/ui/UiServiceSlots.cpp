/*
 * Forwards requests from the race, finish, progression and racer code to the screens held by the
 * panel manager. The constructor puts this one object into seven static slots, each through a
 * different base, and the destructor takes it out again. Every call looks the manager up afresh,
 * and calls that reach into a particular screen check that screen too. A request made with no
 * manager is therefore dropped, except that StartBonusLoading still runs its callback. No state is
 * kept here between calls.
 */
#include "ui/UiServiceSlots.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "ui/BonusFinishUi.h"
#include "ui/BonusLoadingUi.h"
#include "ui/FinishUi.h"
#include "ui/GamePlayUi.h"
#include "ui/MainMenuUi.h"
#include "ui/MatchTreeUI.h"
#include "ui/TournamentFinishUi.h"
#include "ui/TournamentUI.h"
#include "ui/UiManagerNew.h"

namespace hopline {
namespace {

UiManagerNew* Manager() { return UiManagerNew::Instance; }

// Does not ask HasPanel first, so it also serves Empty, which hides the screens and has no place
// in the manager's list.
void Show(UiPanelType type) {
    if (UiManagerNew* ui = Manager()) ui->ShowPanel(type);
}

// A screen that is not built yet leaves the player where he is rather than on a blank screen.
void ShowIfBuilt(UiPanelType type) {
    UiManagerNew* ui = Manager();
    if (!ui) return;
    // The callers ask for Tournament and TournamentFinish, so the number in the warning is 5 or 6.
    if (ui->HasPanel(type))
        ui->ShowPanel(type);
    else
        platform::Log::Warning("the screen {} is not in this game yet", static_cast<int>(type));
}

}  // namespace

UiServiceSlots::UiServiceSlots() {
    RaceManagerServices::panels = this;
    FinishServices::panels = this;
    FinishServices::standings = this;
    FinishServices::tournamentScreen = this;
    ProgressionServices::tournamentScreen = this;
    ProgressionServices::panels = this;
    RacerServices::raceScreens = this;
}

// A slot is emptied only if it still holds this object. If a second instance is built before the
// first is destroyed, the slots already point to the second and the first one's destructor leaves
// them alone.
UiServiceSlots::~UiServiceSlots() {
    // The cast selects the base this slot is typed for, since one object can have a different
    // address under each of its bases.
    if (RaceManagerServices::panels.Get() == static_cast<RaceManagerServices::Panels*>(this))
        RaceManagerServices::panels = nullptr;
    if (FinishServices::panels.Get() == static_cast<FinishServices::Panels*>(this)) FinishServices::panels = nullptr;
    if (FinishServices::standings.Get() == static_cast<FinishServices::Standings*>(this))
        FinishServices::standings = nullptr;
    if (FinishServices::tournamentScreen.Get() == static_cast<FinishServices::TournamentScreen*>(this))
        FinishServices::tournamentScreen = nullptr;
    if (ProgressionServices::tournamentScreen.Get() == static_cast<ProgressionServices::TournamentScreen*>(this))
        ProgressionServices::tournamentScreen = nullptr;
    if (ProgressionServices::panels.Get() == static_cast<ProgressionServices::Panels*>(this))
        ProgressionServices::panels = nullptr;
    if (RacerServices::raceScreens.Get() == static_cast<RacerServices::RaceScreens*>(this))
        RacerServices::raceScreens = nullptr;
}

void UiServiceSlots::ShowEmptyPanel() { Show(UiPanelType::Empty); }
void UiServiceSlots::ShowGamePlayPanel() { Show(UiPanelType::GamePlay); }
void UiServiceSlots::ShowMainMenuPanel() { Show(UiPanelType::MainMenu); }

// Without its view the bonus race starts at once.
void UiServiceSlots::StartBonusLoading(std::function<void()> onLoaded) {
    UiManagerNew* ui = Manager();
    BonusLoadingUi* loading = ui ? ui->bonusLoadingUi.Get() : nullptr;
    // The view takes the callback over by move. Without a view it runs here, before this method
    // returns, and an empty one is skipped because calling an empty std::function throws.
    if (loading)
        loading->StartLoading(std::move(onLoaded));
    else if (onLoaded)
        onLoaded();
}

// The view's object is switched off as a whole, whereas UiPanelBase::Show leaves an object active
// and only makes it transparent.
void UiServiceSlots::HideBonusLoading() {
    if (UiManagerNew* ui = Manager())
        if (BonusLoadingUi* loading = ui->bonusLoadingUi.Get()) loading->gameObject()->SetActive(false);
}

void UiServiceSlots::HideBonusFinish() {
    if (UiManagerNew* ui = Manager())
        if (BonusFinishUi* result = ui->bonusFinishUi.Get()) result->gameObject()->SetActive(false);
}

void UiServiceSlots::CheckForBonusLevel() {
    if (UiManagerNew* ui = Manager())
        if (MainMenuUi* menu = ui->mainMenuUi.Get()) menu->CheckForBonusLevel();
}

// Does the same as ShowMainMenuPanel; the two names belong to different callers' interfaces, and
// this object implements both.
void UiServiceSlots::ShowMainMenu() { Show(UiPanelType::MainMenu); }
void UiServiceSlots::ShowTournamentFinish() { ShowIfBuilt(UiPanelType::TournamentFinish); }

void UiServiceSlots::ShowRateUsPanel() {
    if (UiManagerNew* ui = Manager()) ui->ShowRateUsPanel();
}

void UiServiceSlots::ShowTourPopup(int tourId) {
    if (UiManagerNew* ui = Manager())
        if (MainMenuUi* menu = ui->mainMenuUi.Get()) menu->ShowTourPopup(tourId);
}

// Goes to the leader board inside the finish screen without asking whether that screen is the one
// shown.
void UiServiceSlots::BattleRoyaleFinished() {
    if (UiManagerNew* ui = Manager())
        if (FinishUi* finish = ui->finishUi.Get()) finish->leaderBoardPanel.BattleRoyaleFinished();
}

void UiServiceSlots::FixedRaceFinish() {
    if (UiManagerNew* ui = Manager())
        if (FinishUi* finish = ui->finishUi.Get()) finish->leaderBoardPanel.FixedRaceFinish();
}

// Only passes the result to the screen; the manager is told to switch to it in
// ShowTournamentFinish.
void UiServiceSlots::SetWinCondition() {
    if (UiManagerNew* ui = Manager())
        if (TournamentFinishUi* finish = ui->tournamentFinishUi.Get()) finish->SetWinCondition();
}

void UiServiceSlots::SetLoseCondition() {
    if (UiManagerNew* ui = Manager())
        if (TournamentFinishUi* finish = ui->tournamentFinishUi.Get()) finish->SetLoseCondition();
}

namespace {

// Null both when there is no manager and when the manager has no tournament screen, so the callers
// below need a single check.
TournamentUI* Tournament() {
    UiManagerNew* ui = Manager();
    return ui ? ui->tournamentUi.Get() : nullptr;
}

}  // namespace

void UiServiceSlots::SetupMatchScreen() {
    if (TournamentUI* tournament = Tournament()) tournament->SetupMatchScreen();
}

void UiServiceSlots::OpenSearchPanel(const TournamentPlayer& opponent) {
    if (TournamentUI* tournament = Tournament()) tournament->OpenSearchPanel(opponent);
}

void UiServiceSlots::OpenMatchUI() {
    if (TournamentUI* tournament = Tournament()) tournament->OpenMatchUI();
}

void UiServiceSlots::UpdateTourItems() {
    if (TournamentUI* tournament = Tournament()) tournament->UpdateTourItems();
}

// The match tree is reached through the tournament screen and may be absent on its own, hence the
// second check.
void UiServiceSlots::GoToNextStep() {
    if (TournamentUI* tournament = Tournament())
        if (MatchTreeUI* tree = tournament->matchUIGo.Get()) tree->GoToNextStep();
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

// Talks to the race screen directly, while SetEliminatePlayer goes through the manager's own
// method.
void UiServiceSlots::HideEliminateNotice() {
    if (UiManagerNew* ui = Manager())
        if (GamePlayUi* hud = ui->gamePlayUi.Get()) hud->HideEliminateNotice();
}

}  // namespace hopline
