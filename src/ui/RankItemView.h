#pragma once
#include <string>

#include "core/RankItem.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class GameObject;
class Label;
}  // namespace hopline::platform

namespace hopline {

class UiWidgets;

// One row of the race screen's rank list as the player sees it: place and name, the player's own row outlined,
// the last live racer marked in a battle royale, an eliminated racer's row in red, a finished racer's row frozen.
class RankItemView : public RankItem {
public:
    platform::Ref<platform::Label> playerName;
    platform::Ref<platform::GameObject> lastPlayerImage;
    platform::Ref<platform::GameObject> eliminatedRed;
    platform::Ref<platform::GameObject> outlineGo;
    bool _isEliminated = false;
    bool discardUpdate = false;
    int lastPlayerID = -1;

    void Bind(const UiWidgets& widgets);
    void ResetItem() override;
    void SetPlayer(int index, Controller* player, bool isLastPlayer) override;
    void PlayerFinished(int rank, const std::string& name) override;
    void EliminatePlayer() override;
};

}  // namespace hopline
