#pragma once

namespace hopline {

// The player's switches for the desktop services, kept in the preferences store (1 on, 0 off; on when unset).
// The command line can switch a service off for one run without touching them.
class ServiceSettings {
public:
    static constexpr const char* AnalyticsOnKey = "AnalyticsOn";
    // House promotions between races and in the banner strip; the rewarded offers stay, since the player asks.
    static constexpr const char* AdsOnKey = "AdsOn";

    static bool AnalyticsOn();
    static bool AdsOn();
};

}  // namespace hopline
