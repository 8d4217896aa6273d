#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Log.h"

namespace hopline::test {

// Collects the warnings and errors written while it lives.
class LogCapture {
public:
    LogCapture() {
        _token = platform::Log::AddListener([this](platform::LogLevel level, const std::string& line) {
            if (level >= platform::LogLevel::Warning) lines.push_back(line);
        });
    }
    ~LogCapture() { platform::Log::RemoveListener(_token); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many captured lines contain every one of the given pieces.
    long Count(std::initializer_list<std::string_view> pieces) const {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(pieces.begin(), pieces.end(),
                               [&](std::string_view piece) { return line.find(piece) != std::string::npos; });
        });
    }

    std::vector<std::string> lines;

private:
    std::uint64_t _token = 0;
};

}  // namespace hopline::test
