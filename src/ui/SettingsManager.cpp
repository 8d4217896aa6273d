/*
 * Connects the settings panel's toggles, sliders and buttons to the game manager, the camera, the
 * theme service and this object's own fields. BindControls subscribes the controls by name; some
 * handlers act at once, others only store a value. Awake claims the single instance and registers
 * this object as the developer settings of both the race manager and the racers, and OnDestroy
 * withdraws it. An instance that fails the claim does neither and skips Start. Closing the panel
 * only deactivates it, and OnEnable refreshes the AI level when it comes back.
 */
#include "ui/SettingsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "presentation/CameraFollower.h"
#include "progression/AILevels.h"
#include "progression/RemoteConfigController.h"
#include "ui/UiManagerNew.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

using Remote = RemoteConfigController;
using Switch = void (SettingsManager::*)(bool);

constexpr int kFixedLapPlayerCount = 5;
constexpr int kBackgroundKinds = 3;

// The sliders' values as written: plain decimals with their fraction, "12.5", "40".
std::string Plain(float value) { return fmt::format("{}", value); }

// Null when there is no main camera or it has no follower, which both callers test.
CameraFollower* Follower() {
    platform::Camera* camera = platform::Camera::main();
    return camera ? camera->GetComponent<CameraFollower>() : nullptr;
}

}  // namespace

void SettingsManager::Bind(const UiWidgets& w) {
    distanceText = w.Get<platform::Label>("distanceText");
    aiLevelText = w.Get<platform::Label>("aiLevelText");
    marketingMapText = w.Get<platform::Label>("marketingMapText");
    aiValueText = w.Get<platform::Label>("aiValueText");
    BindControls(w);
}

void SettingsManager::BindControls(const UiWidgets& w) {
    platform::Ref<SettingsManager> self = this;
    const std::pair<const char*, Switch> switches[] = {
        {"customMapToggle", &SettingsManager::ChangeCustomMapStatus},
        {"marketingMapToggle", &SettingsManager::ChangeCustomMarketingMapStatus},
        {"customThemeToggle", &SettingsManager::ChangeCustomThemeStatus},
        {"propsToggle", &SettingsManager::ChangeUsePropsStatus},
        {"customBgToggle", &SettingsManager::ChangeCustomBGStatus},
        {"eliminateToggle", &SettingsManager::ChangeEliminatePlayerStatus},
        {"shadowToggle", &SettingsManager::ChangeShadowStatus},
        {"indicatorToggle", &SettingsManager::ChangeIndicatorStatus},
        {"gameModeToggle", &SettingsManager::ChangeGameMode},
        {"oldThemeToggle", &SettingsManager::ChangeOldTheme},
        {"onePlayerToggle", &SettingsManager::OnePlayerToggle}};
    // The member pointer is copied into the callback, because the loop's binding is gone when the
    // toggle changes.
    for (const auto& [name, change] : switches)
        w.Get<platform::Toggle>(name)->onValueChanged.Subscribe([self, change = change](bool isOn) {
            if (self) (self.Get()->*change)(isOn);
        });
    // The switches that start on: the game's normal marks, notice and shadows, and the battle royale by default.
    for (const char* on : {"eliminateToggle", "shadowToggle", "indicatorToggle", "gameModeToggle"})
        w.Get<platform::Toggle>(on)->SetIsOn(true, false);
    const std::pair<const char*, std::function<void(SettingsManager&)>> buttons[] = {
        {"nextMarketingMapButton", [](SettingsManager& s) { s.GoToNextMarketingMap(); }},
        {"prevMarketingMapButton", [](SettingsManager& s) { s.GoToPrevMarketingMap(); }},
        {"changeThemeButton", [](SettingsManager& s) { s.ChangeTheme(); }},
        {"changeBgButton", [](SettingsManager& s) { s.ChangeBG(); }},
        {"closeSettingsButton", [](SettingsManager& s) { s.gameObject()->SetActive(false); }}};
    for (const auto& [name, press] : buttons)
        w.Get<platform::Button>(name)->onClick.Subscribe([self, press = press] {
            if (self) press(*self.Get());
        });
    BindMapSelector(w);
    cameraDistanceSlider = w.Get<platform::Slider>("cameraDistanceSlider");
    cameraDistanceSlider->onValueChanged.Subscribe([self](float value) {
        if (self) self->ChangeCameraDistance(value);
    });
    w.Get<platform::Slider>("aiValueSlider")->onValueChanged.Subscribe([self](float value) {
        if (self) self->ChangeAiValue(value);
    });
}

// The race manager's own course selector, for the custom-map switch, and its gold and privacy-page helpers.
void SettingsManager::BindMapSelector(const UiWidgets& w) {
    platform::Ref<platform::Label> mapText = w.Get<platform::Label>("mapIDText");
    const std::pair<const char*, void (GameManager::*)()> steps[] = {
        {"nextMapButton", &GameManager::GoToNextMap},        {"prevMapButton", &GameManager::GoToPreviousMap},
        {"firstMapButton", &GameManager::GoToFirstMap},      {"lastMapButton", &GameManager::GoToLastMap},
        {"addGoldButton", &GameManager::AddGoldForSettings}, {"privacyButton", &GameManager::GoToPP}};
    // These steps belong to the game manager, so the callback finds it again at each press and
    // keeps only the label. The label is rewritten after every step, the gold and privacy ones
    // included.
    for (const auto& [name, step] : steps)
        w.Get<platform::Button>(name)->onClick.Subscribe([mapText, step = step] {
            GameManager* game = GameManager::Instance;
            if (!game) return;
            (game->*step)();
            if (mapText) mapText->SetText(game->mapID);
        });
}

void SettingsManager::Awake() {
    // When another instance already holds the place, this one must not register or later release
    // anything in its name.
    _duplicate = !platform::SceneSingleton::Claim(instance, this);
    if (_duplicate) return;
    _aiValue = -1;
    _marketingMapID = 0;
    RaceManagerServices::developer = this;
    RacerServices::developer = this;
}

void SettingsManager::Start() {
    if (_duplicate) return;
    GameManager* game = GameManager::Instance;
    // Counted before the two lists are combined below, so stepping covers the marketing courses
    // alone.
    _marketingLevelCount = game ? static_cast<int>(game->marketingLevels.size()) : 0;
    // Map 0 until the first step, as the panel has always read.
    marketingMapText->SetText("Map " + std::to_string(_marketingMapID));
    if (game) game->CombineMarketingLevelsAndNormalLevels();
    // The slider starts at the camera's own distance, so a first drag goes on from there.
    if (CameraFollower* follower = Follower()) cameraDistanceSlider->SetValue(follower->zDistance);
}

void SettingsManager::OnEnable() {
    if (platform::Label* label = aiLevelText.Get())
        label->SetText("AI Level: " + std::to_string(AILevels::Instance().CurrentAILevel()));
}

void SettingsManager::OnDestroy() {
    if (_duplicate) return;
    // Another object may have registered since, and its entry must stay. The cast gives this
    // object's address as that base, which is the type the service holds.
    if (RaceManagerServices::developer.Get() == static_cast<RaceManagerServices::DeveloperSettings*>(this))
        RaceManagerServices::developer = nullptr;
    if (RacerServices::developer.Get() == static_cast<RacerServices::DeveloperSwitches*>(this))
        RacerServices::developer = nullptr;
    platform::SceneSingleton::Release(instance, this);
}

void SettingsManager::ChangeCustomMarketingMapStatus(bool isOn) {
    _useMarketingMaps = isOn;
    // Turning marketing maps on drops the custom background, and turning them off does not bring
    // it back.
    if (isOn) useCustomBG = false;
}

// With no marketing course there is nowhere to step to.
void SettingsManager::GoToNextMarketingMap() {
    // Steps wrap forwards: with four courses, id 3 goes to 0. The test also keeps the remainder
    // from dividing by zero.
    if (_marketingLevelCount > 0) _marketingMapID = (_marketingMapID + 1) % _marketingLevelCount;
    ShowMarketingMap();
}

void SettingsManager::GoToPrevMarketingMap() {
    // Unlike the forward step, this one stops at the first course.
    _marketingMapID = std::max(_marketingMapID - 1, 0);
    ShowMarketingMap();
}

// Ids count from 0 and the label from 1, so id 2 reads "Map 3".
void SettingsManager::ShowMarketingMap() { marketingMapText->SetText("Map " + std::to_string(_marketingMapID + 1)); }

void SettingsManager::ChangeCameraDistance(float value) {
    distanceText->SetText("Camera distance: " + Plain(value));
    if (CameraFollower* follower = Follower()) follower->ChangeZDistance(value);
}

void SettingsManager::ChangeAiValue(float value) {
    aiValueText->SetText("Ai value: " + Plain(value));
    // The fraction is dropped here but not in the label: 12.7 is shown as such and stored as 12.
    _aiValue = static_cast<int>(value);
}

void SettingsManager::ChangeShadowStatus(bool isOn) {
    // Stored first, so the choice is kept even when there is no light to switch.
    showShadow = isOn;
    GameManager* game = GameManager::Instance;
    if (platform::Light* light = game ? game->lightSource.Get() : nullptr) light->shadows = isOn;
}

void SettingsManager::ChangeGameMode(bool isOn) {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    // The default changes along with the running mode, so the two agree.
    game->gameMode = game->defaultGameMode = isOn ? GameMode::battleRoyale : GameMode::fixedLap;
}

// The flag is the reverse of the toggle, and ChangeTheme reads it to choose the theme set.
void SettingsManager::ChangeOldTheme(bool isOn) { Remote::NewTheme = !isOn; }

void SettingsManager::ChangeTheme() {
    RaceManagerServices::Themes* themes = RaceManagerServices::themes;
    if (!themes) return;
    if (Remote::NewTheme)
        themes->ChangeNewTheme();
    else
        themes->ChangeTheme();
}

void SettingsManager::ChangeBG() {
    // The index grows with each press and the remainder picks the kind, so index 4 asks for kind
    // 1; it moves on even without a theme service.
    if (RaceManagerServices::Themes* themes = RaceManagerServices::themes)
        themes->ChangeBackgroundType(bgIndex % kBackgroundKinds);
    ++bgIndex;
}

void SettingsManager::OnePlayerToggle(bool isOn) {
    _isOnePlayer = isOn;
    GameManager* game = GameManager::Instance;
    if (!game) return;
    // Switching off takes the count from the mode at that moment: 5 for fixed lap, the remote
    // value otherwise.
    if (isOn)
        game->activePlayerCount = 1;
    else
        game->activePlayerCount =
            game->gameMode == GameMode::fixedLap ? kFixedLapPlayerCount : Remote::BattleRoyalePlayerCount;
}

}  // namespace hopline
