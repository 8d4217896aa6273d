#pragma once
#include <string>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Graphic;
class Image;
class Label;
}  // namespace hopline::platform

namespace hopline {

class UiWidgets;

// One row of the finish screen's standings: the place (a crown for the winner), the racer's name, and the local
// player's row set off in its own colours.
class LeaderboardItem : public platform::Component {
public:
    platform::Ref<platform::Label> rankText;
    platform::Ref<platform::Label> playerNameText;
    platform::Ref<platform::Image> crownImage;
    platform::Color firstPlayerBgColor = platform::Color32(255, 140, 30);
    platform::Color defaultBgColor = platform::Color32(255, 255, 255);
    platform::Color firstPlayerNameColor = platform::Color32(255, 255, 255);
    platform::Color defaultNameColor = platform::Color32(70, 60, 120);

    void Bind(const UiWidgets& widgets);
    void SetItem(int rank, const std::string& username, bool isMyPlayer);

private:
    platform::Ref<platform::Graphic> _bgImage;
};

}  // namespace hopline
