#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "course/CourseFolder.h"
#include "platform/input/Input.h"
#include "platform/scene/LogLevel.h"

namespace hopline {

enum class RequestedMode { Normal, BattleRoyale, FixedLap };

// What the command line asked for.
struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    int frames = 0;  // 0: run until the window closes
    platform::LogLevel logLevel = platform::LogLevel::Warning;

    // The window.
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    std::optional<std::string> screenshot;  // write a PNG of the last frame here
    std::string scene = "game";             // which scene to build: the game, or a look-at scene by name
    std::optional<std::string> language;    // overrides the system language for this run
    // The device the screens' button hints show from the start, as if the player had just used it.
    std::optional<platform::InputDevice> device;
    std::optional<std::string> remoteConfig;  // http://, https:// or file:// source of remote values
    // For this run only: no promotions between races or in the banner strip, no analytics log.
    bool noAds = false;
    bool noAnalytics = false;
    // How smoothly frames come: a counter on screen, and the frame-time percentiles at the end of a run.
    bool showFps = false;
    bool frameReport = false;

    // The headless race.
    bool race = false;
    std::optional<int> map;
    RequestedMode mode = RequestedMode::Normal;
    std::optional<int> racers;
    std::optional<int> aiLevel;  // LowestAILevel..HighestAILevel
    bool playerBot = false;
    std::optional<std::string> tapsFile;
    std::optional<std::string> replayFile;
    int races = 1;
    bool json = false;
    bool particles = true;
};

// The scale of --ai-level: the computer racers' adaptive level runs from the easiest to the hardest.
inline constexpr int LowestAILevel = 10;
inline constexpr int HighestAILevel = 100;

// What the command line asked for, or the text to print and the code to leave with: --help and --version (0) or
// one error naming the option, the value and what is allowed (2), found before anything is built.
struct ParsedOptions {
    Options options;
    std::optional<int> exitCode;
    std::string message;
};
ParsedOptions ParseOptions(int argc, char** argv);

// The courses are known once their files are read: an error for a --map past the last course file, or on a file
// that was skipped (its place stays empty, so no other course takes its number).
std::optional<std::string> CheckMapAgainstCourses(const Options& options, const CourseFolder& courses);

}  // namespace hopline
