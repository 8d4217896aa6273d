#include "platform/services/AnalyticsLog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "platform/services/SystemClock.h"

namespace hopline::platform {

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

void AnalyticsLog::LogEvent(std::string_view name) { Append("event", "name", name); }

void AnalyticsLog::StartDesignEvents() { _designStarted = true; }

void AnalyticsLog::DesignEvent(std::string_view name) {
    // A design event before its service has started is lost, as it would be with a remote service.
    if (_designStarted) Append("design", "name", name);
}

void AnalyticsLog::TrackAttribution(std::string_view token) { Append("attribution", "token", token); }

void AnalyticsLog::InitializeSocial(std::function<void(bool)> done) {
    if (done) done(true);
}

void AnalyticsLog::ActivateApp() { Append("social", "name", "activateApp"); }

void AnalyticsLog::Append(std::string_view service, std::string_view field, std::string_view value) {
    if (!RollOverIfFull()) return;
    // The local date says when it happened to a reader of the file; the run's own seconds order a run's events.
    nlohmann::json line{{"service", service},
                        {field, value},
                        {"date", SystemClock::Now().ToString()},
                        {"time", Time::realtimeAsDouble()}};
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) WarnOnce("cannot be written");
}

bool AnalyticsLog::RollOverIfFull() {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(_file, ec);
    if (ec || size < _maxBytes) return true;
    std::filesystem::path previous = _file;
    previous += ".1";
    std::filesystem::rename(_file, previous, ec);
    // A full log that cannot be moved aside is kept as it is, and the file stays within its bound.
    if (ec) WarnOnce("is full and cannot be rolled over (" + ec.message() + ")");
    return !ec;
}

void AnalyticsLog::WarnOnce(const std::string& why) {
    // One warning is enough: the game goes on without its log rather than repeating the same complaint.
    if (_warned) return;
    _warned = true;
    Log::Warning("the analytics log {} {}; events are not kept", _file.string(), why);
}

}  // namespace hopline::platform
