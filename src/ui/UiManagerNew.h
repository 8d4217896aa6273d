#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/StaticState.h"
#include "progression/GameMode.h"
#include "ui/UiPanelType.h"

namespace hopline::platform {
class Camera;
class GameObject;
class OverlayStack;
}  // namespace hopline::platform

namespace hopline {

class BonusFinishUi;
class BonusLoadingUi;
class GamePlayUi;
class Level;
class MainMenuUi;
class FinishUi;
class PauseMenu;
class SearchUi;
class UiPanelBase;
class TournamentFinishUi;
class TournamentUI;
class UiServiceSlots;
class WorldRecordUi;

// The one screen switcher: it holds every screen and overlay, shows one screen at a time, moves to the right
// screen when a race is searched for, starts and ends, and passes lap and elimination news to the race screen.
class UiManagerNew : public platform::Component {
public:
    static inline platform::Instance<UiManagerNew> Instance;

    // The UI is drawn by the toolkit's canvas, which stands in for a UI camera (see platform/ui/CanvasUnits.h).
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<MainMenuUi> mainMenuUi;
    platform::Ref<FinishUi> finishUi;
    platform::Ref<SearchUi> searchUi;
    platform::Ref<GamePlayUi> gamePlayUi;
    platform::Ref<platform::GameObject> rateusPanel;
    platform::Ref<BonusLoadingUi> bonusLoadingUi;
    platform::Ref<BonusFinishUi> bonusFinishUi;
    platform::Ref<WorldRecordUi> worldRecordUi;
    platform::Ref<TournamentUI> tournamentUi;
    platform::Ref<TournamentFinishUi> tournamentFinishUi;
    platform::Ref<platform::GameObject> searchPlatform;
    platform::Ref<platform::GameObject> goldPopup;
    platform::Ref<platform::GameObject> waitPanel;
    platform::Ref<platform::GameObject> quitPanel;
    platform::Ref<platform::OverlayStack> overlays;
    // Escape in a race pauses it.
    platform::Ref<PauseMenu> pauseMenu;
    // The app's pages in the two phone stores; the desktop opens neither.
    std::string androidStoreUrl = "https://play.google.com/store/apps/details?id=com.hopline.game";
    std::string iosStoreUrl = "https://apps.apple.com/app/hopline/id0000000000";

    UiManagerNew();
    ~UiManagerNew() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowPanel(UiPanelType panelType);
    UiPanelType CurrentPanel() const { return _current; }
    // Whether that screen was built (a game may be assembled without some of them).
    bool HasPanel(UiPanelType panelType) const;
    void SetLapCount(int currentLap, int maxLap);
    void SetEliminatePlayer(int playerID, const std::string& playerName, const platform::Color& color);
    void ShowRateUsPanel();
    void OpenGoldPopup();
    void OpenPleaseWaitPanel();
    void ClosePleaseWaitPanel();
    void GoToStorePage();
    // The quit question of the main menu.
    void AskToQuit();

private:
    void BuildPanelList();
    void BackOut();
    void OnGameStarted(Level* level);
    void OnGameFinished(GameMode gameMode, int rank);
    void OnStartSearching();

    std::vector<platform::Ref<UiPanelBase>> _uiPanels;
    std::unique_ptr<UiServiceSlots> _slots;
    UiPanelType _current = UiPanelType::Empty;
    bool _duplicate = false;
    bool _subscribed = false;
};

}  // namespace hopline
