#pragma once
#include <functional>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class GameObject;
class RectTransform;
}  // namespace hopline::platform

namespace hopline {

class UiWidgets;

// The bonus level's loading view: a bar that fills in a second while the "bonus" title pops in letter by letter
// (one word in other languages) and the "level" title rises from below; the race starts after `loadingTime`.
class BonusLoadingUi : public platform::Component {
public:
    platform::Ref<platform::RectTransform> loadingBar;
    float fullWidth = 0;
    float height = 0;
    float loadingTime = 2;
    std::vector<platform::Ref<platform::GameObject>> bonusLetters;
    platform::AnimationCurve bonusAnimCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    platform::Ref<platform::RectTransform> levelText;
    float animationSpeed = 2;
    platform::Ref<platform::RectTransform> bonusTextForeign;
    platform::Ref<platform::RectTransform> levelTextForeign;

    void Bind(const UiWidgets& widgets);
    void Awake() override;
    void StartLoading(std::function<void()> callback);

private:
    void ShowTitles();
    void AnimateBonusTitle();
    void AnimateLevelTitle();

    bool _isCurrentLanguageEnglish = true;
};

}  // namespace hopline
