/*
 * Hands the tokens for advert clicks to the analytics manager, and drops the click when no manager
 * is registered.
 */
#include "services/Tracker.h"

#include "services/AnalyticsManager.h"

namespace hopline {

void Tracker::TrackInterstitialsClicked() {
    if (AnalyticsManager::instance) AnalyticsManager::instance->TrackAttribution(InterstitialClickedToken);
}

void Tracker::TrackRewardedVideoClicked() {
    if (AnalyticsManager::instance) AnalyticsManager::instance->TrackAttribution(RewardedVideoClickedToken);
}

}  // namespace hopline
