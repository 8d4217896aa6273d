/*
 * Grows the last-lap banner from nothing and later resets it. Start builds the animation script
 * with one scale animation per letter in English, or a single one for the foreign banner.
 * StartAnimation plays it and schedules ResetAnimation, so it needs Start to have run first. The
 * language flag read in Start also decides the timing in StartAnimation.
 */
#include "ui/FinalLapTextAnim.h"

#include <cctype>
#include <string>

#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "presentation/AnimationScript.h"
#include "presentation/BasicRoutineHandler.h"
#include "ui/UiStyle.h"

namespace hopline {
namespace {

constexpr float kLetterWidth = 120;
constexpr float kLetterGap = 60;

}  // namespace

void FinalLapTextAnim::SpellLetters() {
    // Letters already present are kept, so the row is spelt at most once.
    if (!letters.empty()) return;
    const std::string text = MultiLanguageControl::GetText(TextKeys::finalLap);
    // x is the next letter's position. For "AB C" the letters go to 0, 120 and 300 and x ends at
    // 420; the shift of (420 - 120) / 2 = 150 then puts them at -150, -30 and 150.
    float x = 0;
    std::vector<platform::RectTransform*> made;
    for (char c : text) {
        // A space only widens the gap; it gets no label and so no turn in the animation.
        if (c == ' ') {
            x += kLetterGap;
            continue;
        }
        platform::RectTransform* rect =
            platform::Canvas::CreateElement(*scene(), std::string("Letter ") + c, transform());
        rect->SetSizeDelta({kLetterWidth, 200});
        rect->SetAnchoredPosition({x, 0});
        auto* label = rect->gameObject()->AddComponent<platform::Label>();
        // The banner shouts: its Latin letters are capitals.
        label->SetText(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c)))));
        label->fontSize = 180;
        label->fontMaterial = UiStyle::Look("titleUnderlay");
        label->color = platform::Color32(255, 214, 60);
        label->raycastTarget = false;
        made.push_back(rect);
        letters.push_back(rect->transform());
        x += kLetterWidth;
    }
    // The row is centred on the banner.
    for (platform::RectTransform* rect : made)
        rect->SetAnchoredPosition(rect->anchoredPosition() - glm::vec2((x - kLetterWidth) * 0.5f, 0));
}

void FinalLapTextAnim::Start() {
    _isCurrentLangEnglish = MultiLanguageControl::CurrentLanguage() == Languages::EN;
    auto* script = gameObject()->AddComponent<AnimationScript>();
    script->animationCurve = animationCurve;
    script->loopType = LoopType::Once;
    // The foreign banner grows at half speed, being a single piece.
    script->speedFactor = _isCurrentLangEnglish ? animationSpeed : animationSpeed * 0.5f;
    script->animatePhysics = false;
    // Playback waits for StartAnimation.
    script->autoStart = false;
    // Queues a growth from zero to full size. The target is also shrunk at once, so it stays
    // unseen until its animation plays.
    const auto grow = [script](platform::Transform* target, float delay) {
        AnimationData data;
        data.transform = target;
        data.animationType = AnimationType::Scale;
        data.startValue = glm::vec3(0);
        data.destValue = glm::vec3(1);
        data.localSpace = true;
        data.delayOnStart = delay;
        script->animations.push_back(data);
        target->SetLocalScale(glm::vec3(0));
    };
    if (_isCurrentLangEnglish) {
        SpellLetters();
        // The letters start half a unit apart: 0.2, 0.7, 1.2 and so on.
        for (std::size_t i = 0; i < letters.size(); ++i) grow(letters[i], 0.5f * static_cast<float>(i) + 0.2f);
        if (finalLapTextForeign) finalLapTextForeign->gameObject()->SetActive(false);
    } else if (finalLapTextForeign) {
        grow(finalLapTextForeign, 0.5f);
    }
    _animationScript = script;
}

void FinalLapTextAnim::StartAnimation() {
    if (AnimationScript* script = _animationScript.Get()) script->StartAnimation();
    // The delay a further letter would have, taken as the length of the spelling. Eight letters
    // give 4.2, and at the default speed of 5 the reset comes after 4.2 / 5 + 2 = 2.84 seconds;
    // the foreign banner's comes after 0.5 / 5 + 2 = 2.1.
    const float a = _isCurrentLangEnglish ? 0.5f * static_cast<float>(letters.size()) + 0.2f : 0.5f;
    // The wait may outlast this component, so the callback tests the Ref before resetting.
    platform::Ref<FinalLapTextAnim> self = this;
    if (BasicRoutineHandler* routines = BasicRoutineHandler::Instance)
        routines->WaitForSeconds(a / animationSpeed + waitForSecondsToRemoveText, [self] {
            if (self) self->ResetAnimation();
        });
}

void FinalLapTextAnim::ResetAnimation() {
    if (AnimationScript* script = _animationScript.Get()) script->ResetAnimation();
}

}  // namespace hopline
