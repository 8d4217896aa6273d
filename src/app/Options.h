#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace hopline {

enum class RequestedMode { Normal, BattleRoyale, FixedLap };

// What the command line asked for.
struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    int frames = 0;  // 0: run until the window closes
    bool showVersion = false;

    // The window.
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    std::optional<std::string> screenshot;  // write a PNG of the last frame here
    std::string scene = "game";              // which scene to build: the game, or a look-at scene by name
    std::optional<std::string> language;     // overrides the system language for this run
    std::optional<std::string> remoteConfig;  // http://, https:// or file:// source of remote values

    // The headless race.
    bool race = false;
    std::optional<int> map;
    RequestedMode mode = RequestedMode::Normal;
    std::optional<int> racers;
    std::optional<int> aiLevel;
    bool playerBot = false;
    std::optional<std::string> tapsFile;
    std::optional<std::string> replayFile;
    int races = 1;
    bool json = false;
    bool particles = true;
};

// Parses argv; on --help, --version or a bad argument it prints and gives the exit code to leave with.
struct ParsedOptions {
    Options options;
    std::optional<int> exitCode;
};
ParsedOptions ParseOptions(int argc, char** argv);

}  // namespace hopline
