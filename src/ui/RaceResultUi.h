#pragma once
#include "platform/scene/Ref.h"
#include "progression/GameMode.h"
#include "ui/UiPanelBase.h"

namespace hopline::platform {
class Button;
class Label;
}  // namespace hopline::platform

namespace hopline {

// The end of a race until the finish screens come: the player's place, won or lost, and one button that leads
// on to the main menu through the race manager's choice of the finish.
class RaceResultUi : public UiPanelBase {
public:
    platform::Ref<platform::Label> titleText;
    platform::Ref<platform::Label> rankText;
    platform::Ref<platform::Button> nextButton;

    void Bind(const UiWidgets& widgets) override;
    void Start() override;
    void Back() override { Next(); }

    void UpdateFinishUi(GameMode gameMode, int rank);
    void Next();
};

}  // namespace hopline
