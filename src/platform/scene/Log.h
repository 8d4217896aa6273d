#pragma once
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/LogLevel.h"

namespace hopline::platform {

// The engine log: plain text lines on standard error through spdlog, filtered by level, and in a log file when
// one is opened. Listeners see every line that passes the filter, which is how tests read the log.
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void SetLevel(LogLevel level);
    // The player's choice of level stands: later SetLevel calls of the game leave it as it is.
    static void LockLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level) { return level >= Level(); }

    static void Write(LogLevel level, const std::string& line);
    static void Debug(const std::string& line) { Write(LogLevel::Debug, line); }
    static void Info(const std::string& line) { Write(LogLevel::Info, line); }
    static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
    static void Error(const std::string& line) { Write(LogLevel::Error, line); }

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Info)) Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Warning)) Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Error)) Error(fmt::format(f, std::forward<A>(a)...));
    }

    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t token);
    // Keeps lines off standard error (tests and the headless tools), listeners still hear them.
    static void SetConsoleEnabled(bool enabled);
    // Every line also goes to `file`, which is rotated: at `maxBytes` it becomes file.1 and so on, keeping `files`
    // old ones. The folder is created when missing; gives why when the file cannot be opened.
    static std::optional<std::string> OpenFile(const std::filesystem::path& file, std::size_t maxBytes,
                                               std::size_t files);
};

}  // namespace hopline::platform
