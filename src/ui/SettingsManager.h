#pragma once
#include "core/RaceManagerServices.h"
#include "movement/RacerServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/StaticState.h"

namespace hopline::platform {
class Button;
class Label;
class Slider;
class Toggle;
}  // namespace hopline::platform

namespace hopline {

class UiWidgets;

// The hidden developer panel: switches and sliders that override the course, the racer count, the mode, the
// theme and background, the props, shadows and rank marks, the AI strength and the camera distance. While it
// exists the race manager and the racers read their overrides here; its values live for the run only.
class SettingsManager : public platform::Component,
                        public RaceManagerServices::DeveloperSettings,
                        public RacerServices::DeveloperSwitches {
public:
    static inline platform::Instance<SettingsManager> instance;

    platform::Ref<platform::Label> distanceText;
    bool useCustomBG = false;
    bool showEliminatePlayer = true;
    bool showShadow = true;
    bool showIndicator = true;
    platform::Ref<platform::Label> aiLevelText;
    platform::Ref<platform::Label> marketingMapText;
    platform::Ref<platform::Label> aiValueText;
    int bgIndex = 0;
    platform::Ref<platform::Slider> cameraDistanceSlider;

    void Bind(const UiWidgets& widgets);
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ChangeCustomMapStatus(bool isOn) { _useCustomMap = isOn; }
    void ChangeCustomMarketingMapStatus(bool isOn);
    void GoToNextMarketingMap();
    void GoToPrevMarketingMap();
    void ChangeCameraDistance(float value);
    void ChangeAiValue(float value);
    void ChangeCustomThemeStatus(bool isOn) { _useCustomTheme = isOn; }
    void ChangeCustomBGStatus(bool isOn) { useCustomBG = isOn; }
    void ChangeUsePropsStatus(bool isOn) { _useProps = isOn; }
    void ChangeEliminatePlayerStatus(bool isOn) { showEliminatePlayer = isOn; }
    void ChangeShadowStatus(bool isOn);
    void ChangeGameMode(bool isOn);
    void ChangeOldTheme(bool isOn);
    void ChangeIndicatorStatus(bool isOn) { showIndicator = isOn; }
    void ChangeTheme();
    void ChangeBG();
    void OnePlayerToggle(bool isOn);

    // What the race manager reads.
    bool useCustomMap() const override { return _useCustomMap; }
    bool useMarketingMaps() const override { return _useMarketingMaps; }
    int marketingMapID() const override { return _marketingMapID; }
    int marketingLevelCount() const override { return _marketingLevelCount; }
    bool isOnePlayer() const override { return _isOnePlayer; }
    int aiValue() const override { return _aiValue; }
    bool useCustomTheme() const override { return _useCustomTheme; }
    bool useProps() const override { return _useProps; }
    // What the racers read.
    bool ShowIndicator() const override { return showIndicator; }
    bool ShowEliminatePlayer() const override { return showEliminatePlayer; }

private:
    void ShowMarketingMap();
    void BindControls(const UiWidgets& widgets);
    void BindMapSelector(const UiWidgets& widgets);

    // The overrides the race manager reads through its slot (the slot's names are its readers').
    bool _useCustomMap = false;
    bool _useCustomTheme = false;
    bool _useProps = false;
    bool _useMarketingMaps = false;
    int _marketingMapID = 0;
    int _marketingLevelCount = 0;
    int _aiValue = -1;
    bool _isOnePlayer = false;
    bool _duplicate = false;
};

}  // namespace hopline
