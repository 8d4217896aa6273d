#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FinishServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/StaticState.h"
#include "platform/services/AdService.h"
#include "platform/tasks/Task.h"

namespace hopline {
namespace platform {
class Image;
}

// The single gate between the game and the ad service: it starts the service, keeps one banner, one interstitial
// and one rewarded video loaded, holds interstitials apart by the cooldown, runs the caller's reward once a video
// has paid out or its continuation once an interstitial is over, and reserves the banner's strip of the screen.
class AdManager : public platform::Component, public platform::AdService::Listener, public FinishServices::Adverts {
public:
    static inline platform::Instance<AdManager> instance;
    // Raised each time a rewarded video has finished loading.
    static inline platform::Event<> OnRewardedReady;

    static constexpr float RetrySeconds = 10.0f;
    static constexpr float ConsentDelaySeconds = 0.1f;
    // The density at which one density-independent unit is one pixel.
    static constexpr float BaseDpi = 160.0f;

    // The reward of the video being shown; a new showRewarded replaces one that has not paid out.
    std::function<void()> OnRewardedVideoWatched = [] {};
    platform::AdConsentStatus _currentConsentStatus = platform::AdConsentStatus::Unknown;
    bool _canCollectPersonalInfo = false;
    bool _shouldShowConsentDialog = false;
    std::optional<bool> _isGdprApplicable;
    std::array<std::string, 1> _bannerAdUnits = {"ba000000000000000000000000000001"};
    std::array<std::string, 1> _interstitialAdUnits = {"1e000000000000000000000000000001"};
    std::array<std::string, 1> _rewardedVideoAdUnits = {"4e000000000000000000000000000001"};
    // The service's settings: the house promotions need no key and mediate nothing but themselves.
    std::string consentAssetKey = "HOP-000000000001";
    std::vector<std::string> rewardedNetworks = {"house"};
    // Drawn behind the banner so the strip is covered exactly; optional scene data.
    platform::Ref<platform::Image> bannerBackgroundGo;
    bool isRewardedGet = false;
    std::function<void()> interstitialCloseCallback;
    // The ad service, kept on the same scene object so the two go together.
    platform::AdService* service = nullptr;

    // Shared by every screen; set up afresh when the manager is created.
    static inline bool _rewardedAvailable = false;
    static inline bool _interstitialAvailable = false;
    static inline float _lastInterstitialTime = 0;

    // The minimum seconds between two interstitials: the remote value in force.
    static float interstitialCooldown();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void showRewarded(std::function<void()> rewardAction) override;
    bool isRewardedReady() const override;
    void showInterstitial(std::function<void()> closeCallback) override;
    bool interstitialAvailable() const override { return _interstitialAvailable; }
    platform::Event<>& RewardedReadyEvent() override { return OnRewardedReady; }
    bool canShowInterstitialAd() const;
    void RequestRewarded();
    void RequestInterstitial();
    void RequestBanner();
    int CalculateBannerHeight(float bannerHeight) const;

    void OnSdkInitializedEvent(const std::string& adUnitId) override;
    void OnConsentStatusChangedEvent(platform::AdConsentStatus oldStatus, platform::AdConsentStatus newStatus,
                                     bool canCollectPersonalInfo) override;
    void OnConsentDialogLoadedEvent() override;
    void OnConsentDialogFailedEvent(const std::string& error) override;
    void OnConsentDialogShownEvent() override;
    void OnAdLoadedEvent(const std::string& adUnitId, float height) override;
    void OnAdFailedEvent(const std::string& adUnitId, const std::string& error) override;
    void OnAdClickedEvent(const std::string& adUnitId) override;
    void OnAdExpandedEvent(const std::string& adUnitId) override;
    void OnAdCollapsedEvent(const std::string& adUnitId) override;
    void OnInterstitialLoadedEvent(const std::string& adUnitId) override;
    void OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error) override;
    void OnInterstitialShownEvent(const std::string& adUnitId) override;
    void OnInterstitialClickedEvent(const std::string& adUnitId) override;
    void OnInterstitialDismissedEvent(const std::string& adUnitId) override;
    void OnInterstitialExpiredEvent(const std::string& adUnitId) override;
    void OnRewardedVideoLoadedEvent(const std::string& adUnitId) override;
    void OnRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error) override;
    void OnRewardedVideoExpiredEvent(const std::string& adUnitId) override;
    void OnRewardedVideoShownEvent(const std::string& adUnitId) override;
    void OnRewardedVideoClickedEvent(const std::string& adUnitId) override;
    void OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId, const std::string& error) override;
    void OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId, const std::string& label,
                                            float amount) override;
    void OnRewardedVideoClosedEvent(const std::string& adUnitId) override;
    void OnRewardedVideoLeavingApplicationEvent(const std::string& adUnitId) override;

private:
    // Runs the request again once the network may be back; answers whether it had to wait.
    bool RetryWithoutNetwork(void (AdManager::*request)());
    platform::Task RetryLater(void (AdManager::*request)());
    platform::Task GrantConsentAndRequest();
    void RunInterstitialCloseCallback();
    void ReadConsent();
    void ShowBannerBackground(bool shown);
    // Only the banner unit's own strip is closed.
    void CloseBannerBackground(const std::string& adUnitId);

    bool _duplicate = false;
};

}  // namespace hopline
