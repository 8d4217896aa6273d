#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Button;
class GameObject;
class Label;
}  // namespace hopline::platform

namespace hopline {

class UiWidgets;

// The bonus level's result: the coins collected, an offer to race the bonus level again for a video, and the way
// back to the menu.
class BonusFinishUi : public platform::Component {
public:
    platform::Ref<platform::Label> goldCount;
    platform::Ref<platform::Button> raceAgainButton;
    platform::Ref<platform::Button> exitButton;
    std::vector<platform::Ref<platform::GameObject>> bonusLetters;
    platform::Ref<platform::GameObject> levelImage;
    platform::Ref<platform::Label> bonusTextForeign;
    platform::Ref<platform::Label> levelTextForeign;

    void Bind(const UiWidgets& widgets);
    void Start() override;

    void SetupPanel(int collectedGold);
    void RaceAgainButtonClicked();
    void ExitButtonClicked();
};

}  // namespace hopline
