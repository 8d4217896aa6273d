#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/UiPanelBase.h"

namespace hopline::platform {
class Button;
class Camera;
class GameObject;
class Image;
class InputField;
class Label;
}  // namespace hopline::platform

namespace hopline {

class DailyLoginUi;
class ProgressBarScript;

// The home screen: the nickname, Play, the tournament, store and record entries, the gold balance with its
// gold popup, the season bar (or the bonus title when the next race is a bonus level), the new-map and the
// tournament pop-ups. Escape here asks before quitting the game.
class MainMenuUi : public UiPanelBase {
public:
    platform::Ref<ProgressBarScript> progressBarScript;
    platform::Ref<platform::InputField> nicknameInputField;
    platform::Ref<platform::Button> playButton;
    platform::Ref<platform::GameObject> mainPanel;
    // The store screen; Escape or its back button closes it.
    platform::Ref<platform::GameObject> storePanel;
    platform::Ref<platform::GameObject> popupPanel;
    platform::Ref<platform::Image> newMapPopupImage;
    platform::Ref<platform::Button> openStoreButton;
    platform::Ref<platform::Button> closeStoreButton;
    platform::Ref<platform::Button> tournamentButton;
    platform::Ref<platform::Button> worldRecordButton;
    // The round tournament, store and record buttons, spaced evenly about the screen's middle.
    platform::Ref<platform::GameObject> entryRow;
    platform::Ref<platform::GameObject> bonusLevelTitle;
    platform::Ref<platform::GameObject> bonusLevelTitleForeign;
    platform::Ref<platform::Label> goldText;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::GameObject> tourPopup;
    platform::Ref<platform::Label> tourText;
    platform::Ref<platform::Button> playButtonForTour;
    platform::Ref<platform::Label> goldCountForFree;
    platform::Ref<platform::Button> goldPopupButton;
    platform::Ref<platform::Button> generalGoldButton;
    platform::Ref<platform::GameObject> settingsUI;
    platform::Ref<DailyLoginUi> dailyLoginUi;

    void Bind(const UiWidgets& widgets) override;
    // The free-gold button lives on the gold popup, which lies over every screen.
    void BindGoldPopup(const UiWidgets& widgets);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Show(bool value) override;
    void Back() override;

    void OpenStore();
    void CloseStore();
    void CheckForBonusLevel();
    void ShowTourPopup(int id);
    int GetUnlockedMapID() const;
    std::string GetUserName() const;

private:
    void OnLoadingFinished();
    void OnGoldCountChanged(int gold);
    void OpenTournament();
    void ShowNewMapPopup();
    void ClosePopup(platform::GameObject* popup);
    // Spaces the round buttons that are shown, so a hidden one leaves no gap.
    void LayOutEntryRow();

    bool _subscribed = false;
};

}  // namespace hopline
