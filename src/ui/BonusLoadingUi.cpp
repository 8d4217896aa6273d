/*
 * Runs the bonus level's loading screen: a bar that widens during a countdown, a callback at its
 * end, and titles animated meanwhile. Bind supplies the widgets and Awake measures the bar; both
 * must come before StartLoading, which empties the bar and then scales it from that measurement.
 * ShowTitles records whether the language is English, and the two title animations read that flag,
 * so it has to run before them.
 */
#include "ui/BonusLoadingUi.h"

#include <string>

#include "localisation/MultiLanguageControl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasUnits.h"
#include "platform/ui/RectTransform.h"
#include "presentation/AnimationScript.h"
#include "presentation/BasicRoutineHandler.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

constexpr int kBonusLetterCount = 5;
constexpr float kFirstLetterDelay = 0.2f;
constexpr float kLetterDelayStep = 0.5f;
// The level title starts this many orthographic sizes of the UI camera below the view.
constexpr float kLevelTitleDrop = 1.1f;

AnimationData ScaleIn(platform::Transform* target, float delay) {
    AnimationData data;
    data.transform = target;
    data.animationType = AnimationType::Scale;
    data.startValue = glm::vec3(0);
    data.destValue = glm::vec3(1);
    data.delayOnStart = delay;
    return data;
}

// Curve and speed belong to the script, not to its single animations, so the bonus title and the
// level title, which run at different speeds, each need a script of their own.
AnimationScript* AddAnimation(platform::GameObject* holder, const platform::AnimationCurve& curve, float speed) {
    auto* script = holder->AddComponent<AnimationScript>();
    script->animationCurve = curve;
    script->loopType = LoopType::Once;
    script->speedFactor = speed;
    return script;
}

}  // namespace

void BonusLoadingUi::Bind(const UiWidgets& w) {
    loadingBar = w.Get<platform::RectTransform>("loadingBar");
    levelText = w.Get<platform::RectTransform>("levelText");
    bonusTextForeign = w.Get<platform::RectTransform>("bonusTextForeign");
    levelTextForeign = w.Get<platform::RectTransform>("levelTextForeign");
    for (int i = 0; i < kBonusLetterCount; ++i) bonusLetters.emplace_back(w.Find("bonusLetter" + std::to_string(i)));
}

void BonusLoadingUi::Awake() {
    if (platform::RectTransform* bar = loadingBar.Get()) {
        fullWidth = bar->size().x;
        height = bar->size().y;
    }
}

void BonusLoadingUi::StartLoading(std::function<void()> callback) {
    gameObject()->SetActive(true);
    loadingBar->SetSize({0, height});
    platform::Ref<BonusLoadingUi> self = this;
    // Shared so that copies of the stored function count down one value. This countdown alone
    // decides the end; the bar's width follows elapsed and stops growing once that reaches 1.
    auto remaining = std::make_shared<float>(loadingTime);
    // Without a routine handler there is no wait: the callback runs at once, before the titles
    // below are set up.
    if (BasicRoutineHandler* routines = BasicRoutineHandler::Instance)
        routines->UpdateWhile(
            [self, remaining](float elapsed) {
                *remaining -= platform::Time::deltaTime();
                // If the component goes while the routine runs, the bar is left alone but the
                // countdown continues, so the callback still fires.
                if (self) self->loadingBar->SetSize({self->fullWidth * std::clamp(elapsed, 0.0f, 1.0f), self->height});
                return *remaining > 0;
            },
            [callback] {
                if (callback) callback();
            });
    else if (callback)
        callback();
    ShowTitles();
    AnimateBonusTitle();
    AnimateLevelTitle();
}

void BonusLoadingUi::ShowTitles() {
    _isCurrentLanguageEnglish = MultiLanguageControl::CurrentLanguage() == Languages::EN;
    levelText->gameObject()->SetActive(_isCurrentLanguageEnglish);
    for (const auto& letter : bonusLetters)
        if (letter) letter->SetActive(_isCurrentLanguageEnglish);
    bonusTextForeign->gameObject()->SetActive(!_isCurrentLanguageEnglish);
    levelTextForeign->gameObject()->SetActive(!_isCurrentLanguageEnglish);
}

// The English title's letters pop in one after another; the one-word title of other languages pops in at once.
void BonusLoadingUi::AnimateBonusTitle() {
    const float speed = _isCurrentLanguageEnglish ? animationSpeed : animationSpeed * 0.5f;
    AnimationScript* script = AddAnimation(gameObject(), bonusAnimCurve, speed);
    if (_isCurrentLanguageEnglish) {
        // The five letters get delays of 0.2, 0.7, 1.2, 1.7 and 2.2; a missing letter leaves its
        // gap in the rhythm.
        for (std::size_t i = 0; i < bonusLetters.size(); ++i)
            if (platform::GameObject* letter = bonusLetters[i].Get())
                script->animations.push_back(
                    ScaleIn(letter->transform(), kLetterDelayStep * static_cast<float>(i) + kFirstLetterDelay));
    } else {
        // Zero scale keeps the word hidden until its delay has passed.
        bonusTextForeign->transform()->SetLocalScale(glm::vec3(0));
        script->animations.push_back(ScaleIn(bonusTextForeign->transform(), kFirstLetterDelay));
    }
}

void BonusLoadingUi::AnimateLevelTitle() {
    // Both level titles are placed relative to where levelText is now, and the shown one moves
    // back there, so levelText must be at its resting position when this runs.
    const glm::vec3 target = levelText->transform()->localPosition();
    const float drop =
        kLevelTitleDrop * platform::CanvasUnits::OrthographicSize * platform::CanvasUnits::UnitsPerWorldUnit;
    const glm::vec3 lowered = target - glm::vec3(0, drop, 0);
    levelText->transform()->SetLocalPosition(lowered);
    levelTextForeign->transform()->SetLocalPosition(lowered);
    const float speed = animationSpeed * (_isCurrentLanguageEnglish ? 1.5f : 1.0f);
    AnimationScript* script = AddAnimation(gameObject(), platform::AnimationCurve::EaseInOut(0, 0, 1, 1), speed);
    AnimationData move;
    move.transform = (_isCurrentLanguageEnglish ? levelText : levelTextForeign)->transform();
    move.animationType = AnimationType::Move;
    move.startValue = lowered;
    move.destValue = target;
    // Either delay is longer than those of the bonus title, whose last English letter has 2.2 and
    // whose single foreign word has 0.2.
    move.delayOnStart = _isCurrentLanguageEnglish ? 4.0f : 1.5f;
    script->animations.push_back(move);
}

}  // namespace hopline
