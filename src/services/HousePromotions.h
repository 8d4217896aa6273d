#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/AdService.h"

namespace hopline {

class PromotionCards;

// The desktop's ad service: our own promotions, with no network and nothing collected. The banner strip shows
// the game's tips, an interstitial is a card of ours the player closes, and a rewarded "video" is a short card
// that counts down on game time and then pays. With promotions switched off the banner and the interstitials
// never load; the rewarded cards stay, since the player asks for them.
class HousePromotions : public platform::Component, public platform::AdService {
public:
    static constexpr float BannerTipSeconds = 8.0f;

    bool promotionsOn = true;
    float rewardSeconds = 5.0f;

    void Awake() override;
    void Update() override;

    void SetListener(Listener* listener) override { _listener = listener; }
    void Initialize(const platform::AdSettings& settings) override;
    bool IsNetworkReachable() const override { return true; }
    float ScreenDpi() const override;
    float SafeAreaBottomInset() const override { return 0; }
    // Nothing personal is collected, so there is nothing to consent to.
    void GrantConsentToPartners() override {}
    platform::AdConsent ReadConsent() const override { return {}; }
    void CreateBanner(const std::string& adUnitId) override;
    void RequestInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void RequestRewardedVideo(const std::string& adUnitId) override;
    bool HasRewardedVideo(const std::string& adUnitId) const override;
    void PlayRewardedVideo(const std::string& adUnitId) override;

    PromotionCards* cards() const { return _cards.Get(); }
    // Whole seconds left on the reward card's countdown.
    int secondsLeft() const;

private:
    // Events reach the listener from the next update, never from inside the call that caused them.
    void Post(std::function<void(Listener&)> event);
    void CloseInterstitial();
    void CountDown();
    void NextBannerTip();
    std::string CountdownText() const;

    Listener* _listener = nullptr;
    platform::Ref<PromotionCards> _cards;
    platform::AdSettings _settings;
    std::vector<std::function<void(Listener&)>> _posted;
    bool _interstitialLoaded = false;
    bool _rewardedLoaded = false;
    bool _rewardedPlaying = false;
    float _rewardLeft = 0;
    float _bannerTipLeft = 0;
    int _tip = 0;
    int _interstitialTip = 0;
};

}  // namespace hopline
