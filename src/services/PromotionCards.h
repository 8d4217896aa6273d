#pragma once
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {
namespace platform {
class Canvas;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace platform

// The house promotions' looks: the banner strip at the bottom of the screen, the full-screen card between races
// with its close button, and the reward card with its countdown. They live in a canvas of their own above every
// screen, so they need nothing of the screens and cover whatever is under them.
class PromotionCards : public platform::Component {
public:
    // Above every screen's canvas.
    static constexpr int SortingOrder = 1000;
    // The strip's height in reference canvas units (of 1920).
    static constexpr float BannerStripHeight = 120;

    std::function<void()> onCloseInterstitial;

    void Awake() override;
    // The canvas is an object of its own, so it goes with the cards explicitly.
    void OnDestroy() override;

    void ShowBanner(const std::string& text);
    void HideBanner();
    void ShowInterstitial(const std::string& title, const std::string& body, const std::string& close);
    void HideInterstitial();
    // `left` is the share of the countdown still to run, 1 to 0, shown as a shrinking bar.
    void ShowRewarded(const std::string& title, const std::string& countdown);
    void SetRewardedCountdown(const std::string& countdown, float left);
    void HideRewarded();

    // Window pixels per reference canvas unit.
    float scaleFactor() const;
    bool bannerShown() const;
    bool interstitialShown() const;
    bool rewardedShown() const;

private:
    platform::RectTransform* Element(const std::string& name, platform::RectTransform* parent);
    platform::Label* AddLabel(platform::RectTransform* rect, float size, bool title);
    platform::RectTransform* Card(const std::string& name, float height);
    void BuildBanner();
    void BuildInterstitial();
    void BuildRewarded();

    platform::RectTransform* _root = nullptr;
    platform::Ref<platform::Canvas> _canvas;
    platform::Ref<platform::GameObject> _banner;
    platform::Ref<platform::Label> _bannerText;
    platform::Ref<platform::GameObject> _interstitial;
    platform::Ref<platform::Label> _interstitialTitle;
    platform::Ref<platform::Label> _interstitialBody;
    platform::Ref<platform::Label> _closeText;
    platform::Ref<platform::GameObject> _rewarded;
    platform::Ref<platform::Label> _rewardedTitle;
    platform::Ref<platform::Label> _rewardedCountdown;
    platform::Ref<platform::Image> _rewardedBar;
};

}  // namespace hopline
