#pragma once
#include <functional>
#include <string_view>

namespace hopline::platform {

// The analytics services the game reports to: named events, design events, attribution events by token and a
// social service's app activation. Every call is fire-and-forget; nothing is ever read back.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void StartDesignEvents() = 0;
    virtual void DesignEvent(std::string_view name) = 0;
    virtual void TrackAttribution(std::string_view token) = 0;

    virtual bool IsSocialInitialized() const = 0;
    // `done` hears whether the social service came up.
    virtual void InitializeSocial(std::function<void(bool)> done) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace hopline::platform
