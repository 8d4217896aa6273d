/*
 * Builds the three promotion cards once, hidden, and afterwards only fills in their texts and
 * switches them on and off. Awake makes the canvas, then each builder hangs its elements under the
 * root and keeps references to the parts that change later. The show methods write text and font
 * first and then activate the object, and the shown queries read that same active switch, so no
 * separate flag can drift from the screen. Timing and the decision to close belong to the owner,
 * which is told of a press through a callback.
 */
#include "services/PromotionCards.h"

#include "localisation/MultiLanguageControl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace hopline {
namespace {

using platform::Color32;
using platform::RectTransform;

constexpr platform::Color Dim = Color32(20, 16, 48, 200);
constexpr platform::Color CardColour = Color32(104, 88, 158);
constexpr platform::Color StripColour = Color32(58, 46, 110);
constexpr platform::Color AccentColour = Color32(255, 213, 74);
constexpr float CardWidth = 900;

// An empty reference is skipped, so a call before Awake has built the cards does nothing.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

bool IsShown(const platform::Ref<platform::GameObject>& object) {
    const platform::GameObject* o = object.Get();
    return o && o->activeSelf();
}

// The family the current language needs, and its look, given afresh each time a card shows.
void Refont(platform::Label* label, bool title) {
    // Without a language control or a current font the label keeps the look it has.
    const MultiLanguageControl* control = MultiLanguageControl::Instance.Get();
    const LanguageFont* family = control ? control->CurrentFont() : nullptr;
    if (!label || !family) return;
    label->font = family->fontAsset;
    label->fontMaterial = family->Preset(title ? platform::FontLook::Title : platform::FontLook::Default);
}

void SetText(const platform::Ref<platform::Label>& label, const std::string& text, bool title) {
    if (platform::Label* l = label.Get()) {
        l->SetText(text);
        Refont(l, title);
    }
}

}  // namespace

void PromotionCards::Awake() {
    platform::Canvas* canvas = platform::Canvas::Create(*scene(), "Promotions");
    canvas->sortingOrder = SortingOrder;
    _canvas = canvas;
    // The builders parent their elements to the root, so it has to be set before they run.
    _root = canvas->GetComponent<RectTransform>();
    BuildBanner();
    BuildInterstitial();
    BuildRewarded();
}

void PromotionCards::OnDestroy() {
    // The canvas may already be gone by now, so it is looked up through its reference first.
    if (platform::Canvas* canvas = _canvas.Get()) scene()->Destroy(canvas->gameObject());
}

RectTransform* PromotionCards::Element(const std::string& name, RectTransform* parent) {
    return platform::Canvas::CreateElement(*scene(), name, parent->transform());
}

// `size` is the wished font size; a long translation may shrink to 24 to fit its box. The label
// takes no presses, so the text on the close button leaves them to the button. A title gets the
// accent colour here, while its font look comes with the text when the card shows.
platform::Label* PromotionCards::AddLabel(RectTransform* rect, float size, bool title) {
    auto* label = rect->gameObject()->AddComponent<platform::Label>();
    label->fontSize = size;
    label->fontSizeMin = 24;
    label->enableAutoSizing = true;
    label->raycastTarget = false;
    if (title) label->color = AccentColour;
    return label;
}

// A dimmed full screen that catches every press, with a card in its middle.
RectTransform* PromotionCards::Card(const std::string& name, float height) {
    // The caller gets the inner card to fill, not the dimmed screen around it; the screen is the
    // card's parent and is the object to switch on and off.
    RectTransform* screen = Element(name, _root);
    screen->Stretch();
    screen->gameObject()->AddComponent<platform::Image>()->color = Dim;
    RectTransform* card = Element("Card", screen);
    card->SetSizeDelta({CardWidth, height});
    card->gameObject()->AddComponent<platform::Image>()->color = CardColour;
    screen->gameObject()->SetActive(false);
    return card;
}

void PromotionCards::BuildBanner() {
    RectTransform* strip = Element("Banner", _root);
    // Anchored to both bottom corners, the strip takes the canvas's full width with a width offset
    // of 0. The pivot on its lower edge makes the height grow upwards from the bottom of the
    // screen.
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetPivot({0.5f, 0});
    strip->SetSizeDelta({0, BannerStripHeight});
    strip->SetAnchoredPosition({0, 0});
    strip->gameObject()->AddComponent<platform::Image>()->color = StripColour;
    RectTransform* text = Element("Tip", strip);
    text->Stretch();
    // On a stretched element the size is an offset from the parent's: the text is 60 narrower and
    // 20 lower than the strip, so 100 of the 120 units are left for its height.
    text->SetSizeDelta({-60, -20});
    _bannerText = AddLabel(text, 40, false);
    _banner = strip->gameObject();
    strip->gameObject()->SetActive(false);
}

void PromotionCards::BuildInterstitial() {
    RectTransform* card = Card("Interstitial", 900);
    RectTransform* title = Element("Title", card);
    title->SetAnchors({0, 1}, {1, 1});
    title->SetPivot({0.5f, 1});
    // The title is 900 - 80 = 820 wide and, hung 60 below the card's top, covers 60 to 220 from
    // the top.
    title->SetSizeDelta({-80, 160});
    title->SetAnchoredPosition({0, -60});
    _interstitialTitle = AddLabel(title, 84, true);
    RectTransform* body = Element("Body", card);
    body->Stretch();
    // The body is 900 - 520 = 380 high and centred, so it runs from 260 to 640 below the card's
    // top. That clears the title above, which ends at 220, and the button below, which starts at
    // 900 - 70 - 140 = 690.
    body->SetSizeDelta({-120, -520});
    _interstitialBody = AddLabel(body, 60, false);
    RectTransform* close = Element("Close", card);
    close->SetAnchors({0.5f, 0}, {0.5f, 0});
    close->SetPivot({0.5f, 0});
    close->SetSizeDelta({420, 140});
    close->SetAnchoredPosition({0, 70});
    close->gameObject()->AddComponent<platform::Image>()->color = AccentColour;
    close->gameObject()->AddComponent<platform::Button>()->onClick.Subscribe([this] {
        // Looked up at the press, so the owner can set the callback after the cards are built. The
        // card doesn't hide itself: without a callback it stays up.
        if (onCloseInterstitial) onCloseInterstitial();
    });
    RectTransform* closeText = Element("Text", close);
    closeText->Stretch();
    _closeText = AddLabel(closeText, 60, false);
    _closeText->color = Color32(40, 30, 80);
    // The dimmed screen is kept rather than the card, so that hiding it takes the dimming away as
    // well.
    _interstitial = card->parentRect()->gameObject();
}

void PromotionCards::BuildRewarded() {
    RectTransform* card = Card("Rewarded", 600);
    RectTransform* title = Element("Title", card);
    title->SetAnchors({0, 1}, {1, 1});
    title->SetPivot({0.5f, 1});
    title->SetSizeDelta({-80, 160});
    title->SetAnchoredPosition({0, -60});
    _rewardedTitle = AddLabel(title, 84, true);
    RectTransform* countdown = Element("Countdown", card);
    countdown->Stretch();
    countdown->SetSizeDelta({-120, -280});
    countdown->SetAnchoredPosition({0, -60});
    _rewardedCountdown = AddLabel(countdown, 64, false);
    RectTransform* track = Element("Track", card);
    track->SetAnchors({0.5f, 0}, {0.5f, 0});
    track->SetPivot({0.5f, 0});
    // The track is 900 - 200 = 700 wide, and the stretched bar inside it has the same size. The
    // bar shrinks through its fill amount, not its width: at 0.5 it fills 350 units.
    track->SetSizeDelta({CardWidth - 200, 36});
    track->SetAnchoredPosition({0, 90});
    track->gameObject()->AddComponent<platform::Image>()->color = StripColour;
    RectTransform* bar = Element("Bar", track);
    bar->Stretch();
    auto* fill = bar->gameObject()->AddComponent<platform::Image>();
    fill->color = AccentColour;
    fill->type = platform::Image::Type::Filled;
    fill->fillMethod = platform::Image::FillMethod::Horizontal;
    _rewardedBar = fill;
    _rewarded = card->parentRect()->gameObject();
}

void PromotionCards::ShowBanner(const std::string& text) {
    // Called again while the strip is up, this just swaps the text, which is how the tips take
    // turns.
    SetText(_bannerText, text, false);
    SetShown(_banner, true);
}

void PromotionCards::HideBanner() { SetShown(_banner, false); }

void PromotionCards::ShowInterstitial(const std::string& title, const std::string& body, const std::string& close) {
    SetText(_interstitialTitle, title, true);
    SetText(_interstitialBody, body, false);
    SetText(_closeText, close, false);
    SetShown(_interstitial, true);
}

void PromotionCards::HideInterstitial() { SetShown(_interstitial, false); }

void PromotionCards::ShowRewarded(const std::string& title, const std::string& countdown) {
    SetText(_rewardedTitle, title, true);
    // The bar starts full, so nothing of the last countdown is left on it when the card appears.
    SetRewardedCountdown(countdown, 1);
    SetShown(_rewarded, true);
}

void PromotionCards::SetRewardedCountdown(const std::string& countdown, float left) {
    // Setting the text also renews the font, so a language change during the countdown reaches
    // this label at the next call.
    SetText(_rewardedCountdown, countdown, false);
    if (platform::Image* bar = _rewardedBar.Get()) bar->SetFillAmount(left);
}

void PromotionCards::HideRewarded() { SetShown(_rewarded, false); }

float PromotionCards::scaleFactor() const {
    const platform::Canvas* canvas = _canvas.Get();
    // Without a canvas the scale counts as 1, so that sizes worked out from it stay usable.
    return canvas ? canvas->scaleFactor() : 1.0f;
}

bool PromotionCards::bannerShown() const { return IsShown(_banner); }
bool PromotionCards::interstitialShown() const { return IsShown(_interstitial); }
bool PromotionCards::rewardedShown() const { return IsShown(_rewarded); }

}  // namespace hopline
