/*
 * Shows progress through a season as a row of parts, with filled parts laid over a full row of
 * empty ones. Loading and season events drive it: the stage count fixes the part width, gap and
 * padding, the completed count decides how many filled parts exist, and a completed stage adds one
 * more with an animation. The length of _activeBars serves as the number of filled parts, so the
 * code that rebuilds the row has to keep it in step. Bind has to come before Start, which measures
 * the background, and the stage count has to be set before parts are made.
 */
#include "ui/ProgressBarScript.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUnits.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "presentation/BasicRoutineHandler.h"
#include "progression/SeasonManager.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

const platform::Color kFilledPart = platform::Color32(253, 152, 39, 255);
const platform::Color kEmptyPart = platform::Color32(161, 191, 208, 255);

// The picture of one part: a soft rounded bar, white so the part's colour shows as it is.
std::shared_ptr<platform::Sprite> PartSprite() {
    // Built on the first call and shared from then on by each bar that binds.
    static const auto sprite =
        platform::Sprite::FromTexture(platform::Texture::RoundedRect(96, 44, 18, platform::Color(1), "Bar Part"));
    return sprite;
}

void DestroyChildren(platform::RectTransform* parent) {
    if (!parent) return;
    // Held as a copy, so that changes to the parent's own list during the loop cannot disturb the
    // iteration.
    const std::vector<platform::Transform*> children = parent->transform()->children();
    for (platform::Transform* child : children) {
        // Hidden at once, so the layout of this frame no longer counts it.
        child->gameObject()->SetActive(false);
        parent->scene()->Destroy(child->gameObject());
    }
}

}  // namespace

void ProgressBarScript::Bind(const UiWidgets& widgets) {
    emptyBarParent = widgets.Get<platform::RectTransform>("emptyBarParent");
    filledBarParent = widgets.Get<platform::RectTransform>("filledBarParent");
    progressBarBg = widgets.Get<platform::RectTransform>("progressBarBg");
    currentLevelText = widgets.Get<platform::Label>("currentLevelText");
    nextLevelText = widgets.Get<platform::Label>("nextLevelText");
    progressBarPartSprite = PartSprite();
    // The same two widgets are fetched a second time for their layout groups: the rectangles above
    // receive the parts, and these space them out.
    _emptyProgressBarLayout = widgets.Get<platform::HorizontalLayoutGroup>("emptyBarParent");
    _filledProgressBarLayout = widgets.Get<platform::HorizontalLayoutGroup>("filledBarParent");
}

void ProgressBarScript::Start() {
    // Measured once, and used for each later width and padding calculation; a later change of the
    // background's size is not picked up there.
    if (platform::RectTransform* background = progressBarBg.Get()) _totalBarWidth = background->size().x;
    GameManager::LoadingFinishedEvent.Subscribe(this, &ProgressBarScript::OnGameLoaded);
    SeasonManager::OnSeasonCompleted.Subscribe(this, &ProgressBarScript::OnSeasonCompleted);
    SeasonManager::OnSeasonFailed.Subscribe(this, &ProgressBarScript::OnSeasonFailed);
    SeasonManager::OnStageCompleted.Subscribe(this, &ProgressBarScript::OnStageCompleted);
    // Lets OnDestroy skip the unsubscribing when Start never ran.
    _subscribed = true;
}

// Stops the coroutine begun by FullFill. The single-stage animation runs on BasicRoutineHandler
// and is not stopped here.
void ProgressBarScript::OnDisable() { StopCoroutine(_fillAll); }

void ProgressBarScript::OnDestroy() {
    if (!_subscribed) return;
    GameManager::LoadingFinishedEvent.Unsubscribe(this, &ProgressBarScript::OnGameLoaded);
    SeasonManager::OnSeasonCompleted.Unsubscribe(this, &ProgressBarScript::OnSeasonCompleted);
    SeasonManager::OnSeasonFailed.Unsubscribe(this, &ProgressBarScript::OnSeasonFailed);
    SeasonManager::OnStageCompleted.Unsubscribe(this, &ProgressBarScript::OnStageCompleted);
}

void ProgressBarScript::OnGameLoaded() {
    // The stage count goes first because it sets _barWidth, which the parts made by the next call
    // take as their width.
    SetStageCountInSeason(SeasonManager::Instance().StageCountInCurrentSeason());
    SetCompletedLevelCount(SeasonManager::CurrentStage());
    UpdateSeasonTexts();
}

// The following season may have another number of stages, so the whole bar is laid out again
// instead of only being emptied.
void ProgressBarScript::OnSeasonCompleted(int) { OnGameLoaded(); }
void ProgressBarScript::OnStageCompleted(int) { IncreaseCompletedStageCount(); }
void ProgressBarScript::OnSeasonFailed(int) { ClearAllBars(); }

void ProgressBarScript::UpdateSeasonTexts() {
    const int season = SeasonManager::CurrentSeason();
    if (platform::Label* current = currentLevelText.Get()) current->SetText(std::to_string(season));
    if (platform::Label* next = nextLevelText.Get()) next->SetText(std::to_string(season + 1));
}

// Centres the row by halving the space left over by n parts and the n - 1 gaps between them; the
// extra gap added at the front cancels the one counted after the last part. With a total width of
// 400 and 4 stages, parts are 85 wide and gaps 15, so the row takes 385 and the padding is 7.5,
// cut to 7.
int ProgressBarScript::LeftPadding() const {
    const float n = static_cast<float>(_stageCountInSeason);
    return static_cast<int>((_gapBetweenBars + (_totalBarWidth - (_barWidth + _gapBetweenBars) * n)) * 0.5f);
}

void ProgressBarScript::SetStageCountInSeason(int value) {
    // An unchanged count needs no rebuild, and zero or less is refused because the count divides
    // the width below.
    if (value == _stageCountInSeason || value <= 0) return;
    _stageCountInSeason = value;
    const float unit = _totalBarWidth / static_cast<float>(value);
    // A part's share of its unit grows with the count: 0.8 for 2 stages, 0.85 for 4. The gap stays
    // at 0.15 of a unit.
    _barWidth = (0.75f + 0.025f * static_cast<float>(value)) * unit;
    _gapBetweenBars = 0.15f * unit;
    // Both rows get the same padding and spacing, so that each filled part falls exactly over an
    // empty one.
    for (platform::HorizontalLayoutGroup* layout : {_filledProgressBarLayout.Get(), _emptyProgressBarLayout.Get()}) {
        if (!layout) continue;
        layout->padding = {LeftPadding(), 0, 0, 0};
        layout->spacing = _gapBetweenBars;
    }
    // Read before ClearAllBars empties the list; the same number of filled parts is then made
    // again at the new width.
    const int filled = static_cast<int>(_activeBars.size());
    ClearAllBars();
    CreateFilledParts(filled);
}

void ProgressBarScript::CreateFilledParts(int count) {
    for (int i = 0; i < count; ++i) CreateNewBarPart(true)->SetFillAmount(1);
}

void ProgressBarScript::SetCompletedLevelCount(int value) {
    _completedLevelCount = value;
    // Clearing the flag makes a running stage animation ignore its remaining updates, so it cannot
    // touch the rebuilt row.
    _fillAnimRunning = false;
    ClearAllBars();
    CreateFilledParts(value);
}

void ProgressBarScript::ClearAllBars() {
    _fillAnimRunning = false;
    DestroyChildren(filledBarParent.Get());
    DestroyChildren(emptyBarParent.Get());
    // The empty row is always complete, one full part for each stage, and stays visible wherever
    // no filled part covers it.
    for (int i = 0; i < _stageCountInSeason; ++i) CreateNewBarPart(false)->SetFillAmount(1);
    // The destroyed parts must leave the list, since its size is read as the number of completed
    // stages.
    _activeBars.clear();
    _activeEmptyBars.clear();
    UpdateSeasonTexts();
}

// Makes one part at the end of the chosen row and returns its image with the fill amount still to
// be set by the caller.
platform::Image* ProgressBarScript::CreateNewBarPart(bool filledBar) {
    platform::RectTransform* parent = filledBar ? filledBarParent.Get() : emptyBarParent.Get();
    platform::RectTransform* part = platform::Canvas::CreateElement(
        *scene(), "ProgressBarPart" + std::to_string(_activeBars.size()), parent ? parent->transform() : nullptr);
    part->SetPivot({1, 0.5f});
    (filledBar ? _activeBars : _activeEmptyBars).emplace_back(part);
    auto* image = part->gameObject()->AddComponent<platform::Image>();
    image->sprite = progressBarPartSprite;
    // Has to precede SetWidth: the native size sets both dimensions, then the width is replaced
    // and the sprite's height remains.
    image->SetNativeSize();
    part->SetWidth(_barWidth);
    image->color = filledBar ? kFilledPart : kEmptyPart;
    // The parts are decoration and must not catch presses meant for what lies beneath.
    image->raycastTarget = false;
    image->type = platform::Image::Type::Filled;
    image->fillMethod = platform::Image::FillMethod::Horizontal;
    image->fillOrigin = 0;
    return image;
}

// The new part joins _activeBars at once, so the stage counts as filled before its animation has
// ended.
void ProgressBarScript::IncreaseCompletedStageCount() {
    platform::Ref<platform::Image> part = CreateNewBarPart(true);
    part->SetFillAmount(0);
    _fillAnimRunning = true;
    BasicRoutineHandler* routines = BasicRoutineHandler::Instance;
    // With nothing to run the animation, the part is shown full straight away.
    if (!routines) {
        part->SetFillAmount(1);
        _fillAnimRunning = false;
        return;
    }
    // The callbacks are held by another object and may run after this bar or the part is gone, so
    // they capture references that can be tested instead of raw pointers.
    platform::Ref<ProgressBarScript> self = this;
    // The speed is in fills per second: a speed of 2 gives half a second, over which speed times t
    // runs from 0 to 1.
    const float duration = 1.0f / barFillSpeed;
    routines->UpdateForSeconds(
        duration,
        [self, part](float t) {
            if (!self || !self->_fillAnimRunning || !part) return;
            part->SetFillAmount(std::clamp(self->fillBarAnimationCurve.Evaluate(self->barFillSpeed * t), 0.0f, 1.0f));
        },
        [self] {
            if (!self) return;
            self->_fillAnimRunning = false;
            if (self->onFillAnimCompleted) self->onFillAnimCompleted();
        });
}

void ProgressBarScript::FullFill(std::function<void()> callback) {
    barCompleteAction = std::move(callback);
    stageCountForFill = SeasonManager::Instance().StageCountInCurrentSeason();
    // A fill still under way is stopped first, so two coroutines never add parts side by side; its
    // callback has already been replaced above.
    StopCoroutine(_fillAll);
    _fillAll = StartCoroutine(FillAll());
}

platform::Task ProgressBarScript::FillAll() {
    // Taken once before the loop, because each part made below lengthens _activeBars.
    const int remaining = stageCountForFill - static_cast<int>(_activeBars.size());
    platform::Log::Info("stageCountForFill: {} --- {} --- {}", remaining, _activeEmptyBars.size(), _activeBars.size());
    // The time of one whole fill is divided among the missing parts: at speed 2 with 4 missing,
    // each gets 0.125 seconds. With none missing the division is avoided, the loop is skipped and
    // the callback still runs.
    const float slot = remaining > 0 ? (1.0f / barFillSpeed) / static_cast<float>(remaining) : 0;
    for (int i = 0; i < remaining; ++i) {
        platform::Ref<platform::Image> part = CreateNewBarPart(true);
        part->SetFillAmount(0);
        for (float t = 0; t < slot;) {
            co_await platform::NextFrame();
            t += platform::Time::deltaTime();
            // The row may have been cleared while the coroutine waited for the frame, so the part
            // is tested again after each wait.
            if (part)
                part->SetFillAmount(fillBarAnimationCurve.Evaluate((t + slot * static_cast<float>(i)) * barFillSpeed) *
                                    static_cast<float>(remaining));
        }
    }
    if (barCompleteAction) barCompleteAction();
}

// Gives the point in world units where the filled row currently ends, half a gap beyond the last
// filled part's local origin.
glm::vec2 ProgressBarScript::GetCurrentBarPosition() const {
    const platform::RectTransform* background = progressBarBg.Get();
    const float width = background ? background->size().x : _totalBarWidth;
    // Without a living filled part, the answer is the left start of the row, measured from the
    // bar's middle. With a width of 400 and a padding of 7 that is -193 canvas units, before the
    // division into world units.
    if (_activeBars.empty() || !_activeBars.back())
        return {(static_cast<float>(LeftPadding()) - width / 2) / platform::CanvasUnits::UnitsPerWorldUnit, 0};
    const platform::RectTransform* last = _activeBars.back().Get();
    const platform::Canvas* canvas = last->canvas();
    // A part that has no canvas is converted with the reference resolution instead.
    const glm::vec2 canvasSize = canvas ? canvas->size() : platform::Canvas::referenceResolution;
    const glm::vec2 world = platform::CanvasUnits::ToWorld(last->LocalToCanvas({0, 0}), canvasSize);
    return world + glm::vec2(_gapBetweenBars * 0.5f / platform::CanvasUnits::UnitsPerWorldUnit, 0);
}

}  // namespace hopline
