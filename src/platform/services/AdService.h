#pragma once
#include <optional>
#include <string>
#include <vector>

namespace hopline::platform {

enum class AdConsentStatus { Unknown, Denied, DoNotTrack, PotentialWhitelist, Consented };

// The consent state as the ad service last knew it.
struct AdConsent {
    AdConsentStatus status = AdConsentStatus::Unknown;
    bool canCollectPersonalInfo = false;
    bool shouldShowConsentDialog = false;
    std::optional<bool> isGdprApplicable;
};

// What an ad service is started with: its consent partner's key, the three formats' units and the networks it
// mediates rewarded videos through.
struct AdSettings {
    std::string consentAssetKey;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::vector<std::string> rewardedNetworks;
};

// A service of banners, interstitials and rewarded videos. Requests and shows answer through the listener's
// events, from the service's own update on the main thread, never from inside the call that caused them.
class AdService {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnSdkInitializedEvent(const std::string& adUnitId) = 0;

        virtual void OnConsentStatusChangedEvent(AdConsentStatus oldStatus, AdConsentStatus newStatus,
                                                 bool canCollectPersonalInfo) = 0;
        virtual void OnConsentDialogLoadedEvent() = 0;
        virtual void OnConsentDialogFailedEvent(const std::string& error) = 0;
        virtual void OnConsentDialogShownEvent() = 0;

        // `height` in density-independent units.
        virtual void OnAdLoadedEvent(const std::string& adUnitId, float height) = 0;
        virtual void OnAdFailedEvent(const std::string& adUnitId, const std::string& error) = 0;
        virtual void OnAdClickedEvent(const std::string& adUnitId) = 0;
        virtual void OnAdExpandedEvent(const std::string& adUnitId) = 0;
        virtual void OnAdCollapsedEvent(const std::string& adUnitId) = 0;

        virtual void OnInterstitialLoadedEvent(const std::string& adUnitId) = 0;
        virtual void OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error) = 0;
        virtual void OnInterstitialShownEvent(const std::string& adUnitId) = 0;
        virtual void OnInterstitialClickedEvent(const std::string& adUnitId) = 0;
        virtual void OnInterstitialDismissedEvent(const std::string& adUnitId) = 0;
        virtual void OnInterstitialExpiredEvent(const std::string& adUnitId) = 0;

        virtual void OnRewardedVideoLoadedEvent(const std::string& adUnitId) = 0;
        virtual void OnRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error) = 0;
        virtual void OnRewardedVideoExpiredEvent(const std::string& adUnitId) = 0;
        virtual void OnRewardedVideoShownEvent(const std::string& adUnitId) = 0;
        virtual void OnRewardedVideoClickedEvent(const std::string& adUnitId) = 0;
        virtual void OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId, const std::string& error) = 0;
        virtual void OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId, const std::string& label,
                                                        float amount) = 0;
        virtual void OnRewardedVideoClosedEvent(const std::string& adUnitId) = 0;
        virtual void OnRewardedVideoLeavingApplicationEvent(const std::string& adUnitId) = 0;
    };

    virtual ~AdService() = default;

    virtual void SetListener(Listener* listener) = 0;
    // Starts the consent partner and the mediation, and loads the plug-ins of every format.
    virtual void Initialize(const AdSettings& settings) = 0;
    virtual bool IsNetworkReachable() const = 0;
    // The screen's dots per inch and the safe area's bottom inset in pixels, for the banner strip.
    virtual float ScreenDpi() const = 0;
    virtual float SafeAreaBottomInset() const = 0;

    virtual void GrantConsentToPartners() = 0;
    virtual AdConsent ReadConsent() const = 0;

    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void RequestInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) const = 0;
    virtual void PlayRewardedVideo(const std::string& adUnitId) = 0;
};

}  // namespace hopline::platform
