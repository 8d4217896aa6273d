/*
 * Switches the game between its screens and opens popups over them. Awake claims the single
 * Instance and builds the panel list, Start shows the main menu and subscribes to the GameManager
 * events, and OnDestroy undoes both. Those events lead to ShowPanel, which shows the panel at the
 * position of the wanted type and hides the others. Popups go to the overlay stack instead and
 * leave the current panel as it is.
 */
#include "ui/UiManagerNew.h"

#include "core/GameManager.h"
#include "core/RaceManagerServices.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/OverlayStack.h"
#include "presentation/BasicRoutineHandler.h"
#include "progression/Values.h"
#include "ui/BonusFinishUi.h"
#include "ui/FinishUi.h"
#include "ui/GamePlayUi.h"
#include "ui/MainMenuUi.h"
#include "ui/PauseMenu.h"
#include "ui/SearchUi.h"
#include "ui/TournamentFinishUi.h"
#include "ui/TournamentUI.h"
#include "ui/UiServiceSlots.h"
#include "ui/WorldRecordUi.h"

namespace hopline {
namespace {

constexpr float kPleaseWaitSeconds = 5.0f;

}  // namespace

UiManagerNew::UiManagerNew() = default;
UiManagerNew::~UiManagerNew() = default;

void UiManagerNew::Awake() {
    // A second manager asks for its own destruction. The flag makes its Start and OnDestroy do
    // nothing should they still run, so it neither answers the game's events nor disturbs the
    // first one.
    if (Instance) {
        _duplicate = true;
        scene()->Destroy(gameObject());
        return;
    }
    Instance = this;
    BuildPanelList();
    _slots = std::make_unique<UiServiceSlots>();
    if (overlays) overlays->backOut = [this] { BackOut(); };
}

// ShowPanel compares positions in this list with the number of the UiPanelType, so the order must
// follow the enum. gamePlayUi stands fourth, so UiPanelType::GamePlay has to be 3. The bonus
// result is not in the list and is set up separately.
void UiManagerNew::BuildPanelList() {
    _uiPanels = {platform::Ref<UiPanelBase>(mainMenuUi.Get()),        platform::Ref<UiPanelBase>(finishUi.Get()),
                 platform::Ref<UiPanelBase>(searchUi.Get()),          platform::Ref<UiPanelBase>(gamePlayUi.Get()),
                 platform::Ref<UiPanelBase>(worldRecordUi.Get()),     platform::Ref<UiPanelBase>(tournamentUi.Get()),
                 platform::Ref<UiPanelBase>(tournamentFinishUi.Get())};
}

void UiManagerNew::Start() {
    if (_duplicate) return;
    ShowPanel(UiPanelType::MainMenu);
    GameManager::GameStartedEvent.Subscribe(this, &UiManagerNew::OnGameStarted);
    GameManager::GameFinishedEvent.Subscribe(this, &UiManagerNew::OnGameFinished);
    GameManager::StartSearchingEvent.Subscribe(this, &UiManagerNew::OnStartSearching);
    // Tells OnDestroy that there is something to unsubscribe; an object destroyed before its Start
    // has nothing.
    _subscribed = true;
}

void UiManagerNew::OnDestroy() {
    if (_duplicate) return;
    if (_subscribed) {
        GameManager::GameStartedEvent.Unsubscribe(this, &UiManagerNew::OnGameStarted);
        GameManager::GameFinishedEvent.Unsubscribe(this, &UiManagerNew::OnGameFinished);
        GameManager::StartSearchingEvent.Unsubscribe(this, &UiManagerNew::OnStartSearching);
    }
    _slots.reset();
    if (Instance == this) Instance = nullptr;
}

void UiManagerNew::ShowPanel(UiPanelType panelType) {
    _current = panelType;
    // A panel that is not set is skipped but keeps its position, so those after it still match
    // their types.
    for (std::size_t i = 0; i < _uiPanels.size(); ++i)
        if (UiPanelBase* panel = _uiPanels[i].Get()) panel->Show(static_cast<int>(i) == static_cast<int>(panelType));
    if (platform::GameObject* stage = searchPlatform.Get()) stage->SetActive(panelType == UiPanelType::Search);
}

// A negative type would turn into a huge index and fail the range check too. An entry that is not
// set counts as no panel.
bool UiManagerNew::HasPanel(UiPanelType panelType) const {
    const auto index = static_cast<std::size_t>(panelType);
    return index < _uiPanels.size() && _uiPanels[index];
}

void UiManagerNew::SetLapCount(int currentLap, int maxLap) {
    if (GamePlayUi* hud = gamePlayUi.Get()) hud->SetLapCount(currentLap, maxLap);
}

void UiManagerNew::SetEliminatePlayer(int playerID, const std::string& playerName, const platform::Color& color) {
    if (GamePlayUi* hud = gamePlayUi.Get()) hud->SetEliminateInfo(playerID, playerName, color);
}

void UiManagerNew::ShowRateUsPanel() {
    if (overlays) overlays->Open(rateusPanel.Get());
}

void UiManagerNew::OpenGoldPopup() {
    if (overlays) overlays->Open(goldPopup.Get());
}

void UiManagerNew::OpenPleaseWaitPanel() {
    if (overlays) overlays->Open(waitPanel.Get());
    // The manager may be gone when the time is up, so the callback holds a Ref and tests it.
    // Without a routine handler no timer starts, and the panel stays until it is closed by a call.
    platform::Ref<UiManagerNew> self = this;
    if (BasicRoutineHandler* routines = BasicRoutineHandler::Instance)
        routines->WaitForSeconds(kPleaseWaitSeconds, [self] {
            if (self) self->ClosePleaseWaitPanel();
        });
}

void UiManagerNew::ClosePleaseWaitPanel() {
    if (overlays) overlays->Close(waitPanel.Get());
}

// Only the phone builds have a store page to open; the desktop game has none.
void UiManagerNew::GoToStorePage() {}

void UiManagerNew::AskToQuit() {
    if (overlays) overlays->Open(quitPanel.Get());
}

// Run by the overlay stack through backOut. During a game it pauses; without a pause menu, or on
// another screen, the current panel decides what going back means.
void UiManagerNew::BackOut() {
    if (_current == UiPanelType::GamePlay && pauseMenu) {
        pauseMenu->Pause();
        return;
    }
    const auto index = static_cast<std::size_t>(_current);
    if (index < _uiPanels.size())
        if (UiPanelBase* panel = _uiPanels[index].Get()) panel->Back();
}

void UiManagerNew::OnStartSearching() {
    ShowPanel(UiPanelType::Search);
    platform::Ref<UiManagerNew> self = this;
    // Runs when the search ends, perhaps much later, so both the game and this manager are looked
    // up again. The game starts even if the manager has gone.
    auto done = [self] {
        if (GameManager* game = GameManager::Instance) game->StartGame(0, false);
        if (self) self->ShowPanel(UiPanelType::GamePlay);
    };
    if (SearchUi* search = searchUi.Get())
        search->StartForSearching(done);
    else
        done();
}

void UiManagerNew::OnGameStarted(Level*) { ShowPanel(UiPanelType::GamePlay); }

// The modes are tested in order, and the first that fits decides the screen: bonus, record,
// tournament, then an ordinary race.
void UiManagerNew::OnGameFinished(GameMode gameMode, int rank) {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    if (game->IsInBonusMode()) {
        ShowPanel(UiPanelType::Empty);
        // Without a coin service the result shows 0 coins.
        const int coins = RaceManagerServices::coins ? RaceManagerServices::coins->collectedCoinCountInOneLevel() : 0;
        if (BonusFinishUi* result = bonusFinishUi.Get()) result->SetupPanel(coins);
        return;
    }
    if (game->IsInRecordMode()) {
        ShowPanel(HasPanel(UiPanelType::WorldRecord) ? UiPanelType::WorldRecord : UiPanelType::MainMenu);
        return;
    }
    // A tournament race leaves the panel as it is and does not raise the game count.
    if (game->isTournamentGame) return;
    // Counted before the finish screen is filled, so a count of 7 already reads 8 there. Bonus and
    // record runs have returned above and are not counted.
    Values::SetGameCount(Values::GameCount() + 1);
    ShowPanel(UiPanelType::Finish);
    if (FinishUi* finish = finishUi.Get()) finish->UpdateFinishUi(gameMode, rank);
}

}  // namespace hopline
