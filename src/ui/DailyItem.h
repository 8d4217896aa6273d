#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class GameObject;
class Graphic;
class Label;
}  // namespace hopline::platform

namespace hopline {

class UiWidgets;

// One day's tile of the daily bonus: its background, its gold amount and the mark of a day collected.
class DailyItem : public platform::Component {
public:
    platform::Ref<platform::Graphic> bg;
    platform::Ref<platform::Label> goldCount;
    platform::Ref<platform::GameObject> tickGo;

    // The tile's widgets are named after its day: "day1Bg", "day1GoldCount", "day1Tick".
    void Bind(const UiWidgets& widgets, int day);
};

}  // namespace hopline
