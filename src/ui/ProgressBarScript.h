#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Coroutine.h"
#include "platform/tasks/Task.h"

namespace hopline::platform {
class HorizontalLayoutGroup;
class Image;
class Label;
class RectTransform;
struct Sprite;
}  // namespace hopline::platform

namespace hopline {

class UiWidgets;

// The season bar: one slot per stage of the season, one orange part per stage won; a won stage fills its part
// with an animation, a failed season empties the bar and a new season rebuilds it. Both ends show the season
// numbers.
class ProgressBarScript : public platform::Component {
public:
    int _stageCountInSeason = 0;
    int _completedLevelCount = 0;
    platform::Ref<platform::RectTransform> emptyBarParent;
    platform::Ref<platform::RectTransform> filledBarParent;
    platform::Ref<platform::RectTransform> progressBarBg;
    std::shared_ptr<platform::Sprite> progressBarPartSprite;
    platform::Ref<platform::HorizontalLayoutGroup> _filledProgressBarLayout;
    platform::Ref<platform::HorizontalLayoutGroup> _emptyProgressBarLayout;
    platform::Ref<platform::Label> currentLevelText;
    platform::Ref<platform::Label> nextLevelText;
    std::function<void()> onFillAnimCompleted;
    std::vector<platform::Ref<platform::RectTransform>> _activeBars;
    std::vector<platform::Ref<platform::RectTransform>> _activeEmptyBars;
    float _totalBarWidth = 0;
    float _barWidth = 0;
    float _gapBetweenBars = 0;
    float barFillSpeed = 1.0f;
    platform::AnimationCurve fillBarAnimationCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    int stageCountForFill = 0;
    std::function<void()> barCompleteAction;

    bool FillAnimRunning() const { return _fillAnimRunning; }

    // Takes its widgets and the two containers' layouts from the menu's layout.
    void Bind(const UiWidgets& widgets);
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetStageCountInSeason(int value);
    void SetCompletedLevelCount(int value);
    void UpdateSeasonTexts();
    void ClearAllBars();
    platform::Image* CreateNewBarPart(bool filledBar);
    void IncreaseCompletedStageCount();
    void FullFill(std::function<void()> callback);
    glm::vec2 GetCurrentBarPosition() const;

    void OnGameLoaded();
    void OnSeasonCompleted(int season);
    void OnStageCompleted(int stage);
    void OnSeasonFailed(int season);

private:
    platform::Task FillAll();
    int LeftPadding() const;
    void CreateFilledParts(int count);

    bool _fillAnimRunning = false;
    bool _subscribed = false;
    platform::Coroutine _fillAll;
};

}  // namespace hopline
