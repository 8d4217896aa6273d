/*
 * Turns a text of taps into a sorted list of distinct frame numbers. Load reads the file and hands
 * its text to Parse with the path, so that errors can name it; the first bad line ends the parse
 * with a failure and no frames.
 */
#include "app/TapScript.h"

#include <algorithm>
#include <charconv>

#include "platform/data/TextFile.h"

namespace hopline {
namespace {

std::string_view Trim(std::string_view line) {
    // The \r lets files with Windows line ends parse, since lines are split at \n alone.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace

platform::Result<std::vector<std::int64_t>> TapScript::Parse(std::string_view text, const std::string& file) {
    std::vector<std::int64_t> frames;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        std::int64_t frame = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), frame);
        // from_chars stops at the first character it cannot use, so "12a" yields 12 and only the
        // end check refuses it.
        if (error != std::errc{} || rest != line.data() + line.size() || frame < 1)
            return platform::Failure{file + ":" + std::to_string(lineNumber) +
                                     ": a tap is a frame number from 1, not '" + std::string(line) + "'"};
        frames.push_back(frame);
    }
    std::sort(frames.begin(), frames.end());
    // unique drops only equal neighbours, so it needs the sort first: 5, 3, 5 becomes 3, 5.
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return frames;
}

platform::Result<std::vector<std::int64_t>> TapScript::Load(const std::filesystem::path& path) {
    platform::Result<std::string> text = platform::ReadTextFile(path);
    if (!text) return platform::Failure{text.Error()};
    return Parse(*text, path.string());
}

}  // namespace hopline
