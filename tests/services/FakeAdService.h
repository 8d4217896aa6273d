/*
 * Stands in for the platform's advert service without loading or showing anything. Settings and
 * listener are just stored, and no event is ever raised from here, so a test has to call the
 * manager's event methods itself. Unit names are ignored: readiness is one flag per format, and
 * the requests are logged by kind in the order they arrive.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/services/AdService.h"

namespace hopline::test {

// An ad service whose formats load only when a test says so; it records what the manager asked of it.
class FakeAdService : public platform::AdService {
public:
    void SetListener(Listener* l) override { listener = l; }
    void Initialize(const platform::AdSettings& s) override { settings = s; }
    bool IsNetworkReachable() const override { return network; }
    float ScreenDpi() const override { return dpi; }
    float SafeAreaBottomInset() const override { return inset; }
    void GrantConsentToPartners() override { calls.push_back("grant"); }
    platform::AdConsent ReadConsent() const override { return consent; }
    void CreateBanner(const std::string&) override { calls.push_back("banner"); }
    void RequestInterstitial(const std::string&) override { calls.push_back("request interstitial"); }
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    // Showing uses up the loaded interstitial, so a second show needs the flag raised again.
    void ShowInterstitial(const std::string&) override {
        calls.push_back("show interstitial");
        interstitialReady = false;
    }
    void RequestRewardedVideo(const std::string&) override { calls.push_back("request rewarded"); }
    bool HasRewardedVideo(const std::string&) const override { return rewardedReady; }
    // As with interstitials, playing consumes the loaded video, and readiness drops before any
    // shown event is raised.
    void PlayRewardedVideo(const std::string&) override {
        calls.push_back("play rewarded");
        rewardedReady = false;
    }

    Listener* listener = nullptr;
    platform::AdSettings settings;
    platform::AdConsent consent;
    std::vector<std::string> calls;
    bool network = true;
    bool interstitialReady = false;
    bool rewardedReady = false;
    // Public so a test can set it; with the default, 50 banner units come to 100 pixels.
    float dpi = 320;
    float inset = 0;
};

}  // namespace hopline::test
