/*
 * Reads the player's switches afresh at each call; a stored value other than 0 means on.
 */
#include "services/ServiceSettings.h"

#include "platform/prefs/PlayerPrefs.h"

namespace hopline {

bool ServiceSettings::AnalyticsOn() { return platform::PlayerPrefs::GetInt(AnalyticsOnKey, 1) != 0; }

bool ServiceSettings::AdsOn() { return platform::PlayerPrefs::GetInt(AdsOnKey, 1) != 0; }

}  // namespace hopline
