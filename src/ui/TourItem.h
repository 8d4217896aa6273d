#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace hopline::platform

namespace hopline {

class UiWidgets;
class WorldRecordUi;

// One tour on the tournament screen: its title, fee, reward and cups won, and today's course; a tour whose season
// has not come yet shows its lock and the season it opens at, and cannot be entered.
class TourItem : public platform::Component {
public:
    int tourID = 0;
    platform::Ref<platform::Label> titleText;
    platform::Ref<platform::Label> entryFeeText;
    platform::Ref<platform::Label> rewardText;
    platform::Ref<platform::Label> winCountText;
    platform::Ref<platform::Image> mapImage;
    platform::Ref<platform::GameObject> lockImage;
    platform::Ref<platform::Label> lockText;
    platform::Ref<platform::Label> entryFeeTitle;
    platform::Ref<platform::Label> rewardTitle;
    platform::Ref<platform::Label> winTitle;
    platform::Ref<platform::Button> entryButton;
    bool isAvailable = false;
    // Where the course pictures come from.
    platform::Ref<WorldRecordUi> worldRecordUi;

    void Bind(const UiWidgets& widgets);
    void Start() override;
    void SetupItem();
    void UpdateItem();

private:
    void ShowOpen(bool open, int openLevel);
};

}  // namespace hopline
