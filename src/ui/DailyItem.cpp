/*
 * Finds one tile's widgets by the day's number, which starts at 1, and keeps references to them
 * for the pop-up to update.
 */
#include "ui/DailyItem.h"

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "ui/UiWidgets.h"

namespace hopline {

void DailyItem::Bind(const UiWidgets& w, int day) {
    const std::string prefix = "day" + std::to_string(day);
    bg = w.Find(prefix + "Bg")->GetComponent<platform::Graphic>();
    goldCount = w.Get<platform::Label>(prefix + "GoldCount");
    tickGo = w.Find(prefix + "Tick");
}

}  // namespace hopline
