#pragma once
#include "platform/scene/Ref.h"
#include "ui/UiPanelBase.h"

namespace hopline::platform {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace hopline::platform

namespace hopline {

// The end of a tournament match: a won round slides the player's avatar on to the next round and ticks the round
// won; the final won shows the champion with the reward, turning rays behind; a lost match shows the way out.
class TournamentFinishUi : public UiPanelBase {
public:
    static constexpr float RoundOffset = 236;
    static constexpr float RaysDegreesPerSecond = 50;

    platform::Ref<platform::Button> nextGameButton;
    platform::Ref<platform::Button> exitButton;
    platform::Ref<platform::Button> championExitButton;
    platform::Ref<platform::GameObject> winPanel;
    platform::Ref<platform::GameObject> losePanel;
    platform::Ref<platform::GameObject> championPanel;
    platform::Ref<platform::Label> rewardText;
    platform::Ref<platform::RectTransform> winAvatarImage;
    platform::Ref<platform::Image> quarterCheck;
    platform::Ref<platform::Image> semiCheck;
    platform::Ref<platform::Image> avatarImage;
    platform::Ref<platform::RectTransform> effect;
    bool isRotate = false;

    void Bind(const UiWidgets& widgets) override;
    void Start() override;
    void Update() override;
    void Back() override;

    void SetWinCondition();
    void SetLoseCondition();

private:
    void ShowOnly(platform::GameObject* panel);
    void SlideTo(float from, float to, platform::Image* check);
    void Leave();
};

}  // namespace hopline
