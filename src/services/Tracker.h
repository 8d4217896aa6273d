#pragma once

namespace hopline {

// The advert-click attribution events. It holds nothing but its two tokens and sends through the analytics
// manager, so a run without analytics sends nothing.
class Tracker {
public:
    static constexpr const char* InterstitialClickedToken = "adint1";
    static constexpr const char* RewardedVideoClickedToken = "adrwd1";

    static void TrackInterstitialsShown() {}
    static void TrackInterstitialsClicked();
    static void TrackRewardedVideoShown() {}
    static void TrackRewardedVideoClicked();
};

}  // namespace hopline
