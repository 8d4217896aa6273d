#pragma once
#include <string>

#include "platform/render/Color.h"
#include "platform/scene/Ref.h"
#include "ui/UiPanelBase.h"

namespace hopline::platform {
class GameObject;
class Label;
}  // namespace hopline::platform

namespace hopline {

class FinalLapTextAnim;

// The race screen over the 3D view: the lap counter and the final-lap banner, the racer about to be out in its
// own colour, the gold, and the clock of a record run. Each shows only in the races where it means something.
class GamePlayUi : public UiPanelBase {
public:
    platform::Ref<platform::GameObject> lapGo;
    platform::Ref<platform::Label> lapText;
    platform::Ref<platform::GameObject> eliminateGo;
    platform::Ref<platform::Label> eliminateText;
    platform::Ref<platform::GameObject> goldPanel;
    platform::Ref<platform::Label> goldText;
    platform::Ref<platform::GameObject> timePanel;
    platform::Ref<platform::Label> timeText;
    platform::Ref<FinalLapTextAnim> finalLapTextAnim;

    void Bind(const UiWidgets& widgets) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Show(bool value) override;

    void SetLapCount(int current, int max);
    void SetEliminateInfo(int playerID, const std::string& playerName, const platform::Color& color);
    void HideEliminateNotice();
    void Instance_OnTimeChanged(float time);

    // "RRGGBB" of a colour, alpha left out.
    static std::string HexOf(const platform::Color& color);

private:
    void OnGoldCountChanged(int gold);
    static bool BonusWithoutLaps();

    // Every Show of a record run adds one; every other Show takes one away.
    int _timerSubscriptions = 0;
};

}  // namespace hopline
