/*
 * Stands between the game's screens and the ad service: callers ask for a rewarded video or an
 * interstitial, and the service reports back through the On...Event methods. Awake claims the
 * shared slots, Start registers the listener and starts the service, and the first ads are
 * requested only after the service says it is initialised and consent has been granted. From then
 * on the failure, expiry and closing events request the next ad, so the stock refills itself.
 * Availability flags and the last interstitial time are static, while the pending reward and
 * continuation belong to the instance.
 */
#include "services/AdManager.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/RemoteConfigController.h"
#include "progression/Values.h"
#include "services/Tracker.h"

namespace hopline {
namespace {

using platform::Log;

float Now() { return platform::Time::realtimeSinceStartup(); }

// Used for log lines only. The switch has no default, so a compiler can warn when an enumerator is
// added; a value outside the listed ones reads "Unknown".
const char* NameOf(platform::AdConsentStatus status) {
    switch (status) {
        case platform::AdConsentStatus::Denied:
            return "Denied";
        case platform::AdConsentStatus::DoNotTrack:
            return "DoNotTrack";
        case platform::AdConsentStatus::PotentialWhitelist:
            return "PotentialWhitelist";
        case platform::AdConsentStatus::Consented:
            return "Consented";
        case platform::AdConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace

// Read afresh at each check, so a changed remote value counts from the next call on.
float AdManager::interstitialCooldown() { return RemoteConfigController::InterstitialCooldown; }

void AdManager::Awake() {
    // A second manager removes itself and leaves the first one's slots and flags alone. The
    // _duplicate mark is needed because Start and OnDestroy can still run on it, and they must
    // neither start the service again nor undo the live manager's state.
    if (instance && instance.Get() != this) {
        _duplicate = true;
        scene()->Destroy(gameObject());
        return;
    }
    instance = this;
    FinishServices::adverts = this;
    _rewardedAvailable = false;
    _interstitialAvailable = false;
    // No interstitial within the first cooldown of a run.
    _lastInterstitialTime = Now();
}

void AdManager::Start() {
    if (_duplicate || !service) return;
    // The listener goes in before Initialize, so an event raised during initialisation already has
    // a receiver.
    service->SetListener(this);
    service->Initialize(
        {"HOP-000000000001", _bannerAdUnits[0], _interstitialAdUnits[0], _rewardedVideoAdUnits[0], {"house"}});
}

void AdManager::OnDestroy() {
    if (_duplicate) return;
    // Each slot is cleared only while it still points here, so a manager that took over the slot
    // keeps it. The banner height goes back to 0 because no strip is reserved without a manager.
    if (FinishServices::adverts.Get() == this) FinishServices::adverts = nullptr;
    if (instance.Get() == this) instance = nullptr;
    Values::BannerHeight = 0;
}

// The reward is kept only when a video can play now. Otherwise the action is dropped without being
// called and a video is requested, so a caller that wants to try again must call again, for
// instance after OnRewardedReady.
void AdManager::showRewarded(std::function<void()> rewardAction) {
    if (isRewardedReady()) {
        OnRewardedVideoWatched = std::move(rewardAction);
        Log::Info("************ SHOWING REWARDED*************");
        service->PlayRewardedVideo(_rewardedVideoAdUnits[0]);
        return;
    }
    RequestRewarded();
    Log::Info("************ REWARDED NOT LOADED*************");
}

bool AdManager::isRewardedReady() const {
    // The flag follows the events and the service is asked as well; both must agree, since the
    // flag alone can lag behind what the service still holds.
    return service && _rewardedAvailable && service->HasRewardedVideo(_rewardedVideoAdUnits[0]);
}

// When no card can be shown the continuation runs before this returns; when one is shown it runs
// on dismissal. Callers can therefore put their next step in it without asking first whether an ad
// is due. With a cooldown of 30 and the last time at 100, a call at 120 is held back (30 > 20),
// and a call at 130 may show (30 > 30 is false).
void AdManager::showInterstitial(std::function<void()> closeCallback) {
    Log::Info("showInterstitial called");
    // Only a shown card holds the continuation, so a call while another card is up cannot drop that card's.
    if (interstitialCooldown() > Now() - _lastInterstitialTime) {
        Log::Info("... but cooldown is not reached");
        if (closeCallback) closeCallback();
        return;
    }
    if (service && service->IsInterstitialReady(_interstitialAdUnits[0])) {
        Log::Info("Do SHOW ADS");
        // Stored before the show call, so the continuation is in place even if the dismissal
        // arrives during that call.
        interstitialCloseCallback = std::move(closeCallback);
        service->ShowInterstitial(_interstitialAdUnits[0]);
        return;
    }
    if (closeCallback) closeCallback();
    Log::Info("*******************INTERSTITIAL NOT READY*******************");
    RequestInterstitial();
}

// Makes the same two tests as showInterstitial without showing or requesting anything. It is
// stricter than interstitialAvailable, which returns the event flag and ignores the cooldown.
bool AdManager::canShowInterstitialAd() const {
    return !(interstitialCooldown() > Now() - _lastInterstitialTime) && service &&
           service->IsInterstitialReady(_interstitialAdUnits[0]);
}

void AdManager::RunInterstitialCloseCallback() {
    // Cleared before it runs, so a continuation that asks for another interstitial keeps its own.
    std::function<void()> callback = std::move(interstitialCloseCallback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
    // otherwise a later dismissal could run the old continuation again.
    interstitialCloseCallback = nullptr;
    if (callback) callback();
}

// True means the caller must stop, because the same request has been scheduled for later. The
// retry calls the whole request method, which checks the network again, so it repeats every
// RetrySeconds until the network is reachable. A missing service answers false, which is why the
// request methods test for it first.
bool AdManager::RetryWithoutNetwork(void (AdManager::*request)()) {
    if (!service || service->IsNetworkReachable()) return false;
    StartCoroutine(RetryLater(request));
    return true;
}

platform::Task AdManager::RetryLater(void (AdManager::*request)()) {
    co_await platform::WaitForSecondsRealtime(RetrySeconds);
    (this->*request)();
}

void AdManager::RequestRewarded() {
    if (!service || RetryWithoutNetwork(&AdManager::RequestRewarded)) return;
    // Asks only when no video is held, so the several events that lead here do not request on top
    // of a loaded one.
    if (!service->HasRewardedVideo(_rewardedVideoAdUnits[0])) service->RequestRewardedVideo(_rewardedVideoAdUnits[0]);
}

void AdManager::RequestInterstitial() {
    if (!service || RetryWithoutNetwork(&AdManager::RequestInterstitial)) return;
    if (!service->IsInterstitialReady(_interstitialAdUnits[0])) service->RequestInterstitial(_interstitialAdUnits[0]);
}

// Unlike the other two requests this one does not look for an existing ad: each call that gets
// past the network check creates a banner.
void AdManager::RequestBanner() {
    if (!service || RetryWithoutNetwork(&AdManager::RequestBanner)) return;
    service->CreateBanner(_bannerAdUnits[0]);
}

// Turns density-independent units into pixels, dropping the fraction: at 320 dpi a height of 50
// gives 100, at 420 dpi 131.25 becomes 131. Without a service the factor is 1.
int AdManager::CalculateBannerHeight(float bannerHeight) const {
    const float dpi = service ? service->ScreenDpi() : BaseDpi;
    return static_cast<int>(dpi / BaseDpi * bannerHeight);
}

// ---- Start-up and consent ----

void AdManager::OnSdkInitializedEvent(const std::string& adUnitId) {
    Log::Info("OnSdkInitializedEvent: " + adUnitId);
    StartCoroutine(GrantConsentAndRequest());
}

// The order matters: consent is granted first, then read back so the fields show the result, and
// only then are ads requested. The service is used unchecked because this starts from the
// service's own event.
platform::Task AdManager::GrantConsentAndRequest() {
    co_await platform::WaitForSeconds(ConsentDelaySeconds);
    // No consent dialog is ever shown: the partners are told at once.
    service->GrantConsentToPartners();
    ReadConsent();
    RequestRewarded();
    RequestInterstitial();
    RequestBanner();
}

void AdManager::ReadConsent() {
    const platform::AdConsent consent = service->ReadConsent();
    _currentConsentStatus = consent.status;
    _canCollectPersonalInfo = consent.canCollectPersonalInfo;
    _shouldShowConsentDialog = consent.shouldShowConsentDialog;
    _isGdprApplicable = consent.isGdprApplicable;
}

void AdManager::OnConsentStatusChangedEvent(platform::AdConsentStatus oldStatus, platform::AdConsentStatus newStatus,
                                            bool canCollectPersonalInfo) {
    Log::Info(fmt::format("OnConsetStatusChangedEvent: old={} new={} personalInfoOk={}", NameOf(oldStatus),
                          NameOf(newStatus), canCollectPersonalInfo ? "True" : "False"));
    _currentConsentStatus = newStatus;
    _canCollectPersonalInfo = canCollectPersonalInfo;
    // The event does not carry the dialog flag, so it is fetched from the service.
    // _isGdprApplicable keeps the value of the last ReadConsent.
    if (service) _shouldShowConsentDialog = service->ReadConsent().shouldShowConsentDialog;
}

void AdManager::OnConsentDialogLoadedEvent() { Log::Info("OnConsentDialogLoadedEvent: dialog loaded"); }
void AdManager::OnConsentDialogFailedEvent(const std::string& error) {
    Log::Info("OnConsentDialogFailedEvent: " + error);
}
void AdManager::OnConsentDialogShownEvent() { Log::Info("OnConsentDialogShownEvent: dialog shown"); }

// ---- Banner ----

void AdManager::OnAdLoadedEvent(const std::string& adUnitId, float height) {
    Log::Info(fmt::format("OnAdLoadedEvent: {} height: {}", adUnitId, height));
    if (adUnitId != _bannerAdUnits[0]) return;
    Log::Info(" OPENING BG ");
    ShowBannerBackground(true);
    const float inset = service ? service->SafeAreaBottomInset() : 0;
    // Set before the background is looked at, so the racers learn the strip's height even in a
    // scene without a background image or with no usable screen height.
    Values::BannerHeight = inset + static_cast<float>(CalculateBannerHeight(height));
    platform::Image* background = bannerBackgroundGo.Get();
    const float screenHeight = static_cast<float>(platform::Input::screenSize().y);
    if (!background || screenHeight <= 0) return;
    auto* rect = background->GetComponent<platform::RectTransform>();
    // Converts screen pixels to canvas units: 150 pixels on a 1920-pixel screen with a reference
    // height of 1280 give 100 units. The position is half of that, which rests a centre-pivoted,
    // bottom-anchored strip on the screen's edge.
    const float stripHeight = Values::BannerHeight * platform::Canvas::referenceResolution.y / screenHeight;
    rect->SetSizeDelta({rect->sizeDelta().x, stripHeight});
    rect->SetAnchoredPosition({rect->anchoredPosition().x, stripHeight / 2});
}

void AdManager::ShowBannerBackground(bool shown) {
    if (platform::Image* background = bannerBackgroundGo.Get()) background->gameObject()->SetActive(shown);
}

// Hides the background only; Values::BannerHeight keeps the last loaded banner's height.
void AdManager::CloseBannerBackground(const std::string& adUnitId) {
    if (adUnitId != _bannerAdUnits[0]) return;
    Log::Info(" CLOSING BANNER BG ");
    ShowBannerBackground(false);
}

void AdManager::OnAdFailedEvent(const std::string& adUnitId, const std::string& /*error*/) {
    Log::Info("OnAdFailedEvent: " + adUnitId);
    CloseBannerBackground(adUnitId);
}

void AdManager::OnAdCollapsedEvent(const std::string& adUnitId) {
    Log::Info("OnAdCollapsedEvent: " + adUnitId);
    CloseBannerBackground(adUnitId);
}

void AdManager::OnAdClickedEvent(const std::string& adUnitId) { Log::Info("OnAdClickedEvent: " + adUnitId); }
void AdManager::OnAdExpandedEvent(const std::string& adUnitId) { Log::Info("OnAdExpandedEvent: " + adUnitId); }

// ---- Interstitial ----

void AdManager::OnInterstitialLoadedEvent(const std::string& adUnitId) {
    _interstitialAvailable = true;
    Log::Info("OnInterstitialLoadedEvent: " + adUnitId);
}

void AdManager::OnInterstitialFailedEvent(const std::string& /*adUnitId*/, const std::string& /*error*/) {
    _interstitialAvailable = false;
    // Asks again at once; only an unreachable network puts a wait in between.
    RequestInterstitial();
}

void AdManager::OnInterstitialShownEvent(const std::string& /*adUnitId*/) {
    Log::Info("************INTERSTITIAL SUCCESS************");
    Tracker::TrackInterstitialsShown();
}

void AdManager::OnInterstitialClickedEvent(const std::string& /*adUnitId*/) {
    Log::Info("************ INTERSTITIAL CLICKED**********");
    Tracker::TrackInterstitialsClicked();
}

void AdManager::OnInterstitialDismissedEvent(const std::string& /*adUnitId*/) {
    Log::Info("************INTERSTITIAL CLOSED************");
    // The cooldown counts from closing, not from showing. It restarts before the continuation
    // runs, so a continuation that calls showInterstitial is already measured against the new
    // time.
    _lastInterstitialTime = Now();
    _interstitialAvailable = false;
    RequestInterstitial();
    RunInterstitialCloseCallback();
}

void AdManager::OnInterstitialExpiredEvent(const std::string& adUnitId) {
    Log::Info("OnInterstitialExpiredEvent: " + adUnitId);
    _interstitialAvailable = false;
    RequestInterstitial();
}

// ---- Rewarded video ----

void AdManager::OnRewardedVideoLoadedEvent(const std::string& /*adUnitId*/) {
    // Set before the event is raised, so a listener that asks isRewardedReady is not turned away
    // by the old flag.
    _rewardedAvailable = true;
    Log::Info("*************REWARDED VIDEO READY********** :");
    OnRewardedReady.Invoke();
}

void AdManager::OnRewardedVideoFailedEvent(const std::string& /*adUnitId*/, const std::string& error) {
    Log::Info("************ FAILED TO LOAD REWARDED ; REASON " + error + " ***********");
    _rewardedAvailable = false;
    RequestRewarded();
}

void AdManager::OnRewardedVideoExpiredEvent(const std::string& adUnitId) {
    _rewardedAvailable = false;
    RequestRewarded();
    Log::Info("OnRewardedVideoExpiredEvent: " + adUnitId);
}

void AdManager::OnRewardedVideoShownEvent(const std::string& /*adUnitId*/) {
    // The video on screen is used up. The next one is requested at the payout or at closing, not
    // here.
    _rewardedAvailable = false;
    Log::Info("*************REWARDED VIDEO ENDED**********");
    Tracker::TrackRewardedVideoShown();
}

void AdManager::OnRewardedVideoClickedEvent(const std::string& /*adUnitId*/) {
    Log::Info("*************REWARDED VIDEO CLICKED**********");
    Tracker::TrackRewardedVideoClicked();
}

void AdManager::OnRewardedVideoFailedToPlayEvent(const std::string& /*adUnitId*/, const std::string& /*error*/) {
    // The reward is not paid; the video is asked for again once the service reports it closed.
    _rewardedAvailable = false;
}

void AdManager::OnRewardedVideoReceivedRewardEvent(const std::string& /*adUnitId*/, const std::string& /*label*/,
                                                   float /*amount*/) {
    // A watched video restarts the interstitial cooldown too.
    _lastInterstitialTime = Now();
    isRewardedGet = true;
    // Taken out before it runs, so a second payout report finds an empty action and pays nothing,
    // and a reward that calls showRewarded does not have its new action overwritten.
    std::function<void()> reward = std::exchange(OnRewardedVideoWatched, [] {});
    if (reward) reward();
    _rewardedAvailable = false;
    RequestRewarded();
    Log::Info("*************REWARDED VIDEO REWARDED**********");
}

// Comes with or without a payout, so the request here also covers a video that was abandoned or
// failed to play. After a payout it is a second request, which RequestRewarded skips if a video is
// already held. isRewardedGet is thus true only from payout to closing.
void AdManager::OnRewardedVideoClosedEvent(const std::string& /*adUnitId*/) {
    _rewardedAvailable = false;
    RequestRewarded();
    isRewardedGet = false;
    Log::Info("*************REWARDED VIDEO CLOSED**********");
}

void AdManager::OnRewardedVideoLeavingApplicationEvent(const std::string& adUnitId) {
    Log::Info("OnRewardedVideoLeavingApplicationEvent: " + adUnitId);
}

}  // namespace hopline
