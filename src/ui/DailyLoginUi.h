#pragma once
#include <memory>
#include <vector>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
struct Sprite;
}  // namespace hopline::platform

namespace hopline {

class DailyItem;
class UiWidgets;

// The daily bonus pop-up over the main menu: the five days of the cycle with the days collected ticked and
// today's tile pulsing, collect, and on gold days collect twice the gold for a video.
class DailyLoginUi : public platform::Component {
public:
    static constexpr int DayCount = 5;

    platform::Ref<platform::RectTransform> popup;
    std::vector<platform::Ref<DailyItem>> items;
    platform::Ref<platform::GameObject> day5GoldCountGo;
    platform::Ref<platform::GameObject> day5GoldIcon;
    platform::Ref<platform::GameObject> avatarBG;
    platform::Ref<platform::Image> avatarIcon;
    platform::Ref<platform::Button> claimButton;
    platform::Ref<platform::Button> claimX2Button;
    platform::Color deactiveColor = platform::Color32(200, 196, 220);
    int goldCount = 0;
    int characterID = -1;
    bool isGoldReward = false;
    bool isClosed = false;
    std::shared_ptr<platform::Sprite> day5Avatar;
    std::shared_ptr<platform::Sprite> day10Avatar;

    void Bind(const UiWidgets& widgets);
    void Start() override;

    void OpenPanel();
    void SetupPanel();
    void Collect();
    void CollectDouble();

private:
    void ShowTiles(int today);
    void ShowDay5(bool gold, int bonusDay);
    void Close();

    platform::Color _tileColor;
};

}  // namespace hopline
