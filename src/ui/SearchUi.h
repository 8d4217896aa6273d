#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "ui/UiPanelBase.h"

namespace hopline::platform {
class GameObject;
class Label;
class RectTransform;
}  // namespace hopline::platform

namespace hopline {

class SearchingPlayer;

// The matchmaking screen: the mode's title and a tip, a bar that fills as the racers of the coming race appear
// one by one on the stage, and at the end the call that starts the race.
class SearchUi : public UiPanelBase {
public:
    platform::Ref<platform::Label> tipText;
    platform::Ref<platform::RectTransform> loadingBar;
    float _loadingBarFullLength = 0;
    // The English title is a drawn banner; every other language shows the title text over its underlay.
    platform::Ref<platform::GameObject> titleImage;
    platform::Ref<platform::Label> titleImageText;
    platform::Ref<platform::Label> titleText;
    platform::Ref<platform::Label> titleTextUnderlay;
    float spaceBetweenCharacters = 0.9f;
    std::vector<platform::Ref<SearchingPlayer>> players;
    std::vector<std::string> _tipsForBattleRoyalMode;
    std::vector<std::string> _tipsForFixedLapMode;
    std::function<void()> _searchFinished;

    void Bind(const UiWidgets& widgets) override;
    void Start() override;
    void Show(bool value) override;
    void StartForSearching(std::function<void()> callback);

private:
    platform::Task Search(int count);
    void PlaceSlots(int count);
    static std::string NextOpponentName(const SearchingPlayer& slot);
};

}  // namespace hopline
