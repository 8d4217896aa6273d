/*
 * Sends each line that passes the level filter to the console, to an optional file and to
 * listeners. One LogState, built on first use, holds the settings; its mutex guards them, while
 * the level is atomic so that Enabled can read it without the lock. Write logs to both spdlog
 * loggers under the lock and calls the listeners after releasing it.
 */
#include "platform/scene/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <map>
#include <mutex>

namespace hopline::platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::atomic<LogLevel> level{LogLevel::Info};
    bool locked = false;
    bool console = true;
    std::uint64_t nextToken = 1;
    std::map<std::uint64_t, Log::Listener> listeners;
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("hopline");
    std::shared_ptr<spdlog::logger> file;

    LogState() {
        logger->set_pattern("[%l] %v");
        // Lets everything through, as Write has already filtered by the engine's own level.
        logger->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return spdlog::level::trace;
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            break;
    }
    return spdlog::level::off;
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    if (!State().locked) State().level = level;
}

void Log::LockLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().level = level;
    State().locked = true;
}

LogLevel Log::Level() { return State().level; }

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

void Log::Write(LogLevel level, const std::string& line) {
    // Off is the highest value, so it passes Enabled at every level and needs its own test.
    if (!Enabled(level) || level == LogLevel::Off) return;
    LogState& s = State();
    // Listeners are copied so one may remove itself while it is being told.
    std::map<std::uint64_t, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (s.console) s.logger->log(ToSpd(level), line);
        if (s.file) s.file->log(ToSpd(level), line);
        listeners = s.listeners;
    }
    // The lock is released by now, so a listener may call AddListener or RemoveListener without
    // deadlock; one removed in the meantime can still get this line.
    for (auto& [token, listener] : listeners) listener(level, line);
}

std::optional<std::string> Log::OpenFile(const std::filesystem::path& file, std::size_t maxBytes, std::size_t files) {
    std::error_code ec;
    // A bare file name has no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create " + file.parent_path().string() + ": " + ec.message();
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxBytes, files);
        // Built directly and not through spdlog's registry, which refuses a name twice, so a
        // second OpenFile can replace the first. If opening throws, the earlier file logger stays
        // in use.
        auto logger = std::make_shared<spdlog::logger>("hopline-file", std::move(sink));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        logger->set_level(spdlog::level::trace);
        // A player sends the file after something went wrong, so trouble reaches the disk at once.
        logger->flush_on(spdlog::level::warn);
        std::lock_guard lock(State().mutex);
        State().file = std::move(logger);
    } catch (const spdlog::spdlog_ex& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::uint64_t Log::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    // Tokens rise from 1 and are not reused, and the map is sorted by them, so listeners hear a
    // line in the order they were added.
    auto token = State().nextToken++;
    State().listeners.emplace(token, std::move(listener));
    return token;
}

void Log::RemoveListener(std::uint64_t token) {
    std::lock_guard lock(State().mutex);
    State().listeners.erase(token);
}

}  // namespace hopline::platform
