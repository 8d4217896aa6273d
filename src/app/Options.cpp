#include "app/Options.h"

// CLI11 is heavy to compile, so it lives in this one file.
#include <CLI/CLI.hpp>
#include <map>
#include <sstream>

namespace hopline {
namespace {

// "540x960" → width and height; anything else is refused by the parser.
bool ReadWindowSize(const std::string& text, Options& o) {
    int width = 0;
    int height = 0;
    char separator = 0;
    std::istringstream in(text);
    if (!(in >> width >> separator >> height) || (separator != 'x' && separator != 'X') || !in.eof()) return false;
    if (width < 64 || height < 64 || width > 16384 || height > 16384) return false;
    o.windowWidth = width;
    o.windowHeight = height;
    return true;
}

void AddWindowOptions(CLI::App& app, Options& o, std::string& window, std::string& screenshot, std::string& language,
                      std::string& remoteConfig) {
    app.add_option("--window", window, "Window size as WIDTHxHEIGHT (default 540x960)");
    app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
    app.add_option("--screenshot", screenshot, "Render the frames, then write the last one to this PNG file");
    app.add_option("--scene", o.scene,
                   "The scene to build: game (default); a look at a screen: menu, search, race, finish, standings, "
                   "tournament, records, daily, developer; or figures, text");
    app.add_option("--language", language, "Language code for this run (EN, TR, RU, ZH, KO, JA, PT, DE, FR, ES, IT)");
    app.add_option("--remote-config", remoteConfig, "Source of remote values: http://, https:// or file:// URL");
}

void AddRaceOptions(CLI::App& app, Options& o, std::optional<int>& map, std::optional<int>& racers,
                    std::optional<int>& aiLevel, std::string& taps) {
    const std::map<std::string, RequestedMode> modes{{"battleRoyale", RequestedMode::BattleRoyale},
                                                     {"fixedLap", RequestedMode::FixedLap}};
    app.add_flag("--race", o.race,
                 "Start races at once without the menus; with --headless, run complete races and print their results");
    app.add_option("--map", map, "Map index of the race (default: chosen as in the game)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--mode", o.mode, "battleRoyale or fixedLap (default: chosen as in the game)")
        ->transform(CLI::CheckedTransformer(modes, CLI::ignore_case));
    app.add_option("--racers", racers, "Number of racers, the player included")->check(CLI::Range(1, 64));
    app.add_option("--ai-level", aiLevel, "AI level of the computer racers")->check(CLI::NonNegativeNumber);
    auto* bot = app.add_flag("--player-bot", o.playerBot, "The player's racer taps by itself, as a good player would");
    app.add_option("--taps", taps, "File of the player's taps, one frame number per line")->excludes(bot);
    app.add_option("--races", o.races, "Number of races to run (also through the menus with --headless --player-bot)")
        ->check(CLI::PositiveNumber);
    app.add_flag("--json", o.json, "Print one JSON object per race");
    app.add_flag("!--no-particles", o.particles, "Run the races without particle effects (the results stay the same)");
}

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    CLI::App app{"Hopline: a side-view obstacle-course racing game.", "hopline"};
    app.set_version_flag("--version", std::string("hopline ") + HOPLINE_VERSION);
    std::string dataDir, window, screenshot, language, remoteConfig, taps;
    std::uint64_t seed = 0;
    std::optional<int> map, racers, aiLevel;
    app.add_option("--data-dir", dataDir, "Where player data is kept (default $XDG_DATA_HOME/hopline)");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator (default: from the clock)");
    app.add_flag("--headless", o.headless, "Run without a window, on fixed 1/60 s frames");
    app.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    AddWindowOptions(app, o, window, screenshot, language, remoteConfig);
    AddRaceOptions(app, o, map, racers, aiLevel, taps);
    try {
        app.parse(argc, argv);
        if (!window.empty() && !ReadWindowSize(window, o))
            throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, e.g. 540x960");
    } catch (const CLI::ParseError& e) {
        parsed.exitCode = app.exit(e);
        return parsed;
    }
    if (!dataDir.empty()) o.dataDir = dataDir;
    if (*seedOption) o.seed = seed;
    if (!screenshot.empty()) o.screenshot = screenshot;
    if (!language.empty()) o.language = language;
    if (!remoteConfig.empty()) o.remoteConfig = remoteConfig;
    if (!taps.empty()) o.tapsFile = taps;
    o.map = map;
    o.racers = racers;
    o.aiLevel = aiLevel;
    return parsed;
}

}  // namespace hopline
