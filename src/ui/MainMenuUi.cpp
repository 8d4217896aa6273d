/*
 * Runs the main menu: it wires the buttons, opens and closes the store and the popups, and
 * refreshes the gold, the bonus title and the new-map notice in Show. Bind and BindGoldPopup have
 * to fill the widget references before Start subscribes to them. What depends on remote settings
 * waits for the game manager's loading-finished event. The store and the popups go through the UI
 * manager's overlay stack, which Overlays looks up anew at each use and which may be null.
 */
#include "ui/MainMenuUi.h"

#include <algorithm>
#include <string>

#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/OverlayStack.h"
#include "platform/ui/RectTransform.h"
#include "presentation/BasicRoutineHandler.h"
#include "progression/DailyLoginManager.h"
#include "progression/RemoteConfigController.h"
#include "progression/Values.h"
#include "store/StoreManager.h"
#include "ui/CoursePreview.h"
#include "ui/DailyLoginUi.h"
#include "ui/ProgressBarScript.h"
#include "ui/UiManagerNew.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

using Remote = RemoteConfigController;

constexpr float kDailyBonusDelay = 0.5f;
// Centre to centre, as the row's file places its three buttons.
constexpr float kEntrySpacing = 300;

platform::OverlayStack* Overlays() {
    UiManagerNew* ui = UiManagerNew::Instance;
    return ui ? ui->overlays.Get() : nullptr;
}

}  // namespace

void MainMenuUi::Bind(const UiWidgets& w) {
    nicknameInputField = w.Get<platform::InputField>("nicknameInputField");
    playButton = w.Get<platform::Button>("playButton");
    mainPanel = w.Find("mainPanel");
    popupPanel = w.Find("popupPanel");
    newMapPopupImage = w.Get<platform::Image>("newMapPopupImage");
    openStoreButton = w.Get<platform::Button>("openStoreButton");
    tournamentButton = w.Get<platform::Button>("tournamentButton");
    worldRecordButton = w.Get<platform::Button>("worldRecordButton");
    entryRow = w.Find("entryRow");
    bonusLevelTitle = w.Find("bonusLevelTitle");
    bonusLevelTitleForeign = w.Find("bonusLevelTitleForeign");
    goldText = w.Get<platform::Label>("goldText");
    tourPopup = w.Find("tourPopup");
    tourText = w.Get<platform::Label>("tourText");
    playButtonForTour = w.Get<platform::Button>("playButtonForTour");
    generalGoldButton = w.Get<platform::Button>("generalGoldButton");
    settingsUI = w.Find("settingsUI");
    // The handlers hold a Ref and test it before use, so a click that comes after the menu is gone
    // does nothing.
    platform::Ref<MainMenuUi> self = this;
    w.Get<platform::Button>("newMapOkButton")->onClick.Subscribe([self] {
        if (self) self->ClosePopup(self->popupPanel.Get());
    });
    w.Get<platform::Button>("tourCloseButton")->onClick.Subscribe([self] {
        if (self) self->ClosePopup(self->tourPopup.Get());
    });
}

void MainMenuUi::BindGoldPopup(const UiWidgets& w) {
    goldCountForFree = w.Get<platform::Label>("goldCountForFree");
    goldPopupButton = w.Get<platform::Button>("goldPopupButton");
}

void MainMenuUi::Start() {
    mainCamera = platform::Camera::main();
    if (platform::InputField* field = nicknameInputField.Get()) {
        field->SetText(GameManager::GetPlayerName());
        field->onEndEdit.Subscribe([](const std::string& name) { GameManager::SavePlayerName(name); });
    }
    playButton->onClick.Subscribe([] {
        if (GameManager* game = GameManager::Instance) game->StartSearching();
    });
    platform::Ref<MainMenuUi> self = this;
    tournamentButton->onClick.Subscribe([self] {
        if (self) self->OpenTournament();
    });
    playButtonForTour->onClick.Subscribe([self] {
        if (!self) return;
        self->ClosePopup(self->tourPopup.Get());
        self->OpenTournament();
    });
    openStoreButton->onClick.Subscribe([self] {
        if (self) self->OpenStore();
    });
    worldRecordButton->onClick.Subscribe([] {
        // The click is ignored when the UI manager has no such panel.
        if (UiManagerNew* ui = UiManagerNew::Instance; ui && ui->HasPanel(UiPanelType::WorldRecord))
            ui->ShowPanel(UiPanelType::WorldRecord);
    });
    // Bind does not fill this button, so it may still be empty here.
    if (closeStoreButton)
        closeStoreButton->onClick.Subscribe([self] {
            if (self) self->CloseStore();
        });
    if (StoreManager* store = StoreManager::Instance) store->InitializeStore();
    // Brings the menu to its starting state: main panel, camera and settings on, store closed. It
    // comes after mainCamera is set, or the camera would be passed over.
    CloseStore();
    GameManager::LoadingFinishedEvent.Subscribe(this, &MainMenuUi::OnLoadingFinished);
    // OnDestroy can come without Start having run, so the flag records that there is a
    // subscription to undo.
    _subscribed = true;
    goldPopupButton->onClick.Subscribe([] {
        if (!FinishServices::adverts) return;
        FinishServices::adverts->showRewarded([] {
            // The balance is read when the reward arrives, not at the click, so gold won or spent
            // in between is kept.
            if (GameManager* game = GameManager::Instance)
                game->SetGoldCount(game->GoldCount() + Remote::FreeGoldCount);
        });
    });
    generalGoldButton->onClick.Subscribe([] {
        if (UiManagerNew* ui = UiManagerNew::Instance) ui->OpenGoldPopup();
    });
}

// Heard only while the menu is enabled; Show writes the current balance to make up for changes
// missed meanwhile.
void MainMenuUi::OnEnable() { GameManager::GoldCountChanged.Subscribe(this, &MainMenuUi::OnGoldCountChanged); }

void MainMenuUi::OnDisable() { GameManager::GoldCountChanged.Unsubscribe(this, &MainMenuUi::OnGoldCountChanged); }

void MainMenuUi::OnDestroy() {
    if (_subscribed) GameManager::LoadingFinishedEvent.Unsubscribe(this, &MainMenuUi::OnLoadingFinished);
}

void MainMenuUi::OnGoldCountChanged(int gold) {
    if (platform::Label* label = goldText.Get()) label->SetText(std::to_string(gold));
}

void MainMenuUi::OnLoadingFinished() {
    // Has to come before LayOutEntryRow, which counts only the active buttons and would otherwise
    // leave a gap or crowd the row.
    tournamentButton->gameObject()->SetActive(Remote::TournamentOn);
    LayOutEntryRow();
    goldCountForFree->SetText(std::to_string(Remote::FreeGoldCount));
    if (StoreManager* store = StoreManager::Instance) store->SetupSocialMediaCharacter();
    platform::Ref<DailyLoginUi> daily = dailyLoginUi;
    if (BasicRoutineHandler* routines = BasicRoutineHandler::Instance)
        routines->WaitForSeconds(kDailyBonusDelay, [daily] {
            // The setting is tested first, so CheckDailyBonus is not even asked when the daily
            // login is off. The panel is tested last, as it may have gone during the delay.
            if (Remote::DailyLoginOn && DailyLoginManager::Instance().CheckDailyBonus() && daily) daily->OpenPanel();
        });
}

void MainMenuUi::LayOutEntryRow() {
    if (!entryRow) return;
    // Goes by each child's own switch, not by whether it is visible, so the row is laid out
    // correctly even while the menu is hidden.
    std::vector<platform::RectTransform*> shown;
    for (platform::Transform* child : entryRow->transform()->children())
        if (child->gameObject()->activeSelf())
            if (auto* rect = child->gameObject()->GetComponent<platform::RectTransform>()) shown.push_back(rect);
    // The middle index of the row, which lands at x = 0. Three buttons give 1 and the places -300,
    // 0 and 300; two give 0.5 and the places -150 and 150. With none shown the loop does not run.
    const float middle = (static_cast<float>(shown.size()) - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetAnchoredPosition({(static_cast<float>(i) - middle) * kEntrySpacing, 0});
}

void MainMenuUi::OpenTournament() {
    UiManagerNew* ui = UiManagerNew::Instance;
    if (ui && ui->HasPanel(UiPanelType::Tournament)) ui->ShowPanel(UiPanelType::Tournament);
}

void MainMenuUi::OpenStore() {
    if (!storePanel) return;
    // CloseStore reverses each switch made here, so a change to one method needs its match in the
    // other.
    mainPanel->SetActive(false);
    // On the overlay stack, so Escape closes the store before it asks to quit.
    if (platform::OverlayStack* overlays = Overlays())
        overlays->Open(storePanel.Get());
    else
        storePanel->SetActive(true);
    if (platform::Camera* camera = mainCamera.Get()) camera->SetEnabled(false);
    settingsUI->SetActive(false);
}

// Also runs as the store panel goes with the menu at the end of the game, when the menu's own widgets may be gone.
void MainMenuUi::CloseStore() {
    if (mainPanel) mainPanel->SetActive(true);
    // The store leaves the way it came: through the overlay stack if there is one, otherwise by
    // being switched off.
    if (storePanel) ClosePopup(storePanel.Get());
    if (platform::Camera* camera = mainCamera.Get()) camera->SetEnabled(true);
    if (settingsUI) settingsUI->SetActive(true);
}

void MainMenuUi::Show(bool value) {
    UiPanelBase::Show(value);
    if (GameManager* game = GameManager::Instance) goldText->SetText(std::to_string(game->GoldCount()));
    CheckForBonusLevel();
    ShowNewMapPopup();
}

void MainMenuUi::ShowNewMapPopup() {
    GameManager* game = GameManager::Instance;
    if (!game || !game->showMapPopup) return;
    const int id = GetUnlockedMapID();
    // Below 0 there is no map left to announce, and the flag is simply cleared.
    if (id >= 0) {
        // The id is also an index into levels, where it may lie past the end or meet an empty
        // entry; either is logged and no popup opens.
        if (id < static_cast<int>(game->levels.size()) && game->levels[static_cast<std::size_t>(id)]) {
            newMapPopupImage->sprite = CoursePreview::Draw(*game->levels[static_cast<std::size_t>(id)]);
            if (platform::OverlayStack* overlays = Overlays()) overlays->Open(popupPanel.Get());
        } else {
            platform::Log::Warning("Popup id error: {}", id);
        }
    }
    // Cleared whatever the outcome, so the notice is tried once each time the flag is set.
    game->showMapPopup = false;
}

void MainMenuUi::ClosePopup(platform::GameObject* popup) {
    if (platform::OverlayStack* overlays = Overlays())
        overlays->Close(popup);
    else if (popup)
        popup->SetActive(false);
}

// Finds the first map in mapList order that is not completed. The numbers in mapList are one above
// the completed ids, hence the subtraction: with a list of 1, 2, 3 and ids 0 and 1 completed, map
// 3 gives 2. The answer is -1 when all are completed or there is no game manager.
int MainMenuUi::GetUnlockedMapID() const {
    GameManager* game = GameManager::Instance;
    if (!game) return -1;
    const std::vector<int> completed = Values::GetCompletedMapIDs();
    for (int map : game->mapList)
        if (std::find(completed.begin(), completed.end(), map - 1) == completed.end()) return map - 1;
    return -1;
}

// A bonus level swaps the progress bar for a title, and of the two titles only the one for the
// current language shows. Without a game manager it counts as no bonus.
void MainMenuUi::CheckForBonusLevel() {
    GameManager* game = GameManager::Instance;
    const bool bonus = game && game->ShouldGoBonusMode();
    const bool english = MultiLanguageControl::CurrentLanguage() == Languages::EN;
    if (ProgressBarScript* bar = progressBarScript.Get()) bar->gameObject()->SetActive(!bonus);
    bonusLevelTitle->SetActive(bonus && english);
    bonusLevelTitleForeign->SetActive(bonus && !english);
}

void MainMenuUi::ShowTourPopup(int id) {
    // Ids count from 0, so id 0 reads as tour 1.
    tourText->SetText(MultiLanguageControl::GetText(TextKeys::tour) + " " + std::to_string(id + 1));
    if (platform::OverlayStack* overlays = Overlays()) overlays->Open(tourPopup.Get());
}

std::string MainMenuUi::GetUserName() const {
    const platform::InputField* field = nicknameInputField.Get();
    // What the field holds wins, even before onEndEdit has saved it; the saved name serves only
    // when there is no field.
    return field ? field->text() : GameManager::GetPlayerName();
}

// Going back from the menu leads to the quit question, not to another panel.
void MainMenuUi::Back() {
    if (UiManagerNew* ui = UiManagerNew::Instance) ui->AskToQuit();
}

}  // namespace hopline
