#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/AnalyticsService.h"

namespace hopline::platform {

// The desktop's analytics: every event becomes one JSON object on its own line in a file in the player's data
// folder, and nothing ever leaves the machine. The file is bounded: once it passes `maxBytes` it is moved to
// "<name>.1" (replacing the previous one) and a fresh file is started, so at most twice the size is kept.
class AnalyticsLog : public AnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::uintmax_t DefaultMaxBytes = 1024 * 1024;

    explicit AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes = DefaultMaxBytes);

    void LogEvent(std::string_view name) override;
    void StartDesignEvents() override;
    void DesignEvent(std::string_view name) override;
    void TrackAttribution(std::string_view token) override;
    bool IsSocialInitialized() const override { return true; }
    void InitializeSocial(std::function<void(bool)> done) override;
    void ActivateApp() override;

    const std::filesystem::path& file() const { return _file; }

private:
    void Append(std::string_view service, std::string_view field, std::string_view value);
    // False when the file is full and could not be moved aside.
    bool RollOverIfFull();
    void WarnOnce(const std::string& why);

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    bool _designStarted = false;
    bool _warned = false;
};

}  // namespace hopline::platform
