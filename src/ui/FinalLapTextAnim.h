#pragma once
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Transform;
}

namespace hopline {

class AnimationScript;

// The banner when the last lap begins: in English its letters grow one after another, in every other language
// the one localised banner grows; a little later it goes again.
class FinalLapTextAnim : public platform::Component {
public:
    platform::Ref<AnimationScript> _animationScript;
    std::vector<platform::Transform*> letters;
    platform::Transform* finalLapTextForeign = nullptr;
    platform::AnimationCurve animationCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float animationSpeed = 5;
    float waitForSecondsToRemoveText = 2;
    bool _isCurrentLangEnglish = false;

    void Start() override;
    void StartAnimation();
    void ResetAnimation();

private:
    // The letters of the English banner, one label each, in a row.
    void SpellLetters();
};

}  // namespace hopline
