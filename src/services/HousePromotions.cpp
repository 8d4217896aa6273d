/*
 * Stands in for an ad network with the game's own cards and answers through a queue of events. A
 * request sets a loaded flag; showing clears it, puts the card up and queues the news for the
 * listener. Update hands out the queued events, then runs the reward countdown and the banner's
 * tip timer. Awake has to come first, since it makes the cards the other methods use, and
 * Initialize before a card closes or pays, since it stores the unit names and the close handler.
 */
#include "services/HousePromotions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "localisation/FillMark.h"
#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "services/AdManager.h"
#include "services/PromotionCards.h"

namespace hopline {
namespace {

// The tips the strip and the cards take turns with.
constexpr std::array Tips = {TextKeys::genericTip1, TextKeys::genericTip2, TextKeys::lastManTip1};

// The banner's height in density-independent units: the strip's height in reference canvas units.
constexpr float BannerHeightUnits = PromotionCards::BannerStripHeight;

std::string Text(std::string_view key) { return MultiLanguageControl::GetText(key); }

}  // namespace

void HousePromotions::Awake() { _cards = gameObject()->AddComponent<PromotionCards>(); }

void HousePromotions::Initialize(const platform::AdSettings& settings) {
    _settings = settings;
    _cards->onCloseInterstitial = [this] { CloseInterstitial(); };
    Post([unit = settings.interstitialUnit](Listener& l) { l.OnSdkInitializedEvent(unit); });
}

// One density-independent unit is one reference canvas unit, so the strip scales with the window.
float HousePromotions::ScreenDpi() const { return AdManager::BaseDpi * _cards->scaleFactor(); }

// The event runs at a later update, so the lambdas copy the unit name; a captured reference could
// outlive the caller's string.
void HousePromotions::Post(std::function<void(Listener&)> event) { _posted.push_back(std::move(event)); }

void HousePromotions::Update() {
    // The queue is emptied before the handlers run: a handler that requests or shows something
    // posts to the fresh queue, is answered at the next update and leaves this loop's vector
    // alone. With no listener set, the events due are dropped.
    std::vector<std::function<void(Listener&)>> due = std::exchange(_posted, {});
    if (_listener)
        for (auto& event : due) event(*_listener);
    CountDown();
    if (_cards->bannerShown() && (_bannerTipLeft -= platform::Time::deltaTime()) <= 0) NextBannerTip();
}

void HousePromotions::CreateBanner(const std::string& adUnitId) {
    if (!promotionsOn) return;
    NextBannerTip();
    Post([adUnitId](Listener& l) { l.OnAdLoadedEvent(adUnitId, BannerHeightUnits); });
}

void HousePromotions::NextBannerTip() {
    // The index wraps, so three tips go 0, 1, 2, 0. Interstitials keep an index of their own, so
    // the strip's turns skip none of theirs.
    _cards->ShowBanner(Text(Tips[static_cast<std::size_t>(_tip)]));
    _tip = (_tip + 1) % static_cast<int>(Tips.size());
    _bannerTipLeft = BannerTipSeconds;
}

void HousePromotions::RequestInterstitial(const std::string& adUnitId) {
    // A card that is up is the one loaded: the next loads once it has closed.
    if (!promotionsOn || _interstitialLoaded || _cards->interstitialShown()) return;
    // Stays set until the card is shown, so a repeated request posts no second loaded event.
    _interstitialLoaded = true;
    Post([adUnitId](Listener& l) { l.OnInterstitialLoadedEvent(adUnitId); });
}

bool HousePromotions::IsInterstitialReady(const std::string& /*adUnitId*/) const { return _interstitialLoaded; }

void HousePromotions::ShowInterstitial(const std::string& adUnitId) {
    if (!_interstitialLoaded) return;
    _interstitialLoaded = false;
    const std::string_view tip = Tips[static_cast<std::size_t>(_interstitialTip)];
    _interstitialTip = (_interstitialTip + 1) % static_cast<int>(Tips.size());
    _cards->ShowInterstitial(Text(TextKeys::didYouKnow), Text(tip), Text(TextKeys::close));
    Post([adUnitId](Listener& l) { l.OnInterstitialShownEvent(adUnitId); });
}

void HousePromotions::CloseInterstitial() {
    // A second press once the card has gone posts no second dismissal.
    if (!_cards->interstitialShown()) return;
    _cards->HideInterstitial();
    Post([unit = _settings.interstitialUnit](Listener& l) { l.OnInterstitialDismissedEvent(unit); });
}

void HousePromotions::RequestRewardedVideo(const std::string& adUnitId) {
    if (_rewardedLoaded || _rewardedPlaying) return;
    _rewardedLoaded = true;
    Post([adUnitId](Listener& l) { l.OnRewardedVideoLoadedEvent(adUnitId); });
}

bool HousePromotions::HasRewardedVideo(const std::string& /*adUnitId*/) const { return _rewardedLoaded; }

void HousePromotions::PlayRewardedVideo(const std::string& adUnitId) {
    if (!_rewardedLoaded) return;
    _rewardedLoaded = false;
    _rewardedPlaying = true;
    // Has to be set before CountdownText, which reads it through secondsLeft.
    _rewardLeft = rewardSeconds;
    _cards->ShowRewarded(Text(TextKeys::reward), CountdownText());
    Post([adUnitId](Listener& l) { l.OnRewardedVideoShownEvent(adUnitId); });
}

// Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time is out.
int HousePromotions::secondsLeft() const { return static_cast<int>(std::ceil(std::max(_rewardLeft, 0.0f))); }

std::string HousePromotions::CountdownText() const {
    return FillMark(Text(TextKeys::rewardIn), "*", std::to_string(secondsLeft()));
}

// The reward is paid only once the whole countdown has run, then the card closes.
void HousePromotions::CountDown() {
    if (!_rewardedPlaying) return;
    _rewardLeft -= platform::Time::deltaTime();
    // With 5 seconds in all and 1.25 left, the bar gets 0.25.
    _cards->SetRewardedCountdown(CountdownText(), std::max(_rewardLeft, 0.0f) / rewardSeconds);
    if (_rewardLeft > 0) return;
    // Cleared before the event goes out, so the listener's handler can already request the next
    // video. Both calls share one event, which keeps the reward ahead of the closing.
    _rewardedPlaying = false;
    _cards->HideRewarded();
    Post([unit = _settings.rewardedUnit](Listener& l) {
        l.OnRewardedVideoReceivedRewardEvent(unit, "reward", 1);
        l.OnRewardedVideoClosedEvent(unit);
    });
}

}  // namespace hopline
