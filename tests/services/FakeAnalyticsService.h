/*
 * Replaces the analytics backends with a single list, so tests can compare both the content and
 * the order of events across services.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace hopline::test {

// Records what reached each analytics service as "E:name", "D:name", "A:token" or "S:activateApp".
class FakeAnalyticsService : public platform::AnalyticsService {
public:
    void LogEvent(std::string_view name) override { sent.push_back("E:" + std::string(name)); }
    void StartDesignEvents() override { designStarted = true; }
    void DesignEvent(std::string_view name) override { sent.push_back("D:" + std::string(name)); }
    void TrackAttribution(std::string_view token) override { sent.push_back("A:" + std::string(token)); }
    bool IsSocialInitialized() const override { return socialUp; }
    // Answers before returning, so the caller's callback runs inside its own call. Code that
    // expects a later answer is not exercised here.
    void InitializeSocial(std::function<void(bool)> done) override { done(socialStarts); }
    void ActivateApp() override { sent.push_back("S:activateApp"); }

    std::vector<std::string> sent;
    // Kept apart from the list, so starting design events leaves no entry in it.
    bool designStarted = false;
    bool socialUp = true;
    bool socialStarts = true;
};

}  // namespace hopline::test
