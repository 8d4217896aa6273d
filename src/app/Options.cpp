/*
 * Turns the command line into Options in two stages. CLI11 fills the flags and the replay path
 * straight into Options and leaves the other values as text in Texts; ReadValues then converts and
 * checks those texts. The first error ends the checks, and ParseOptions reports it with exit code
 * 2. An empty text counts as an option that was not given, so the default in Options stands.
 * CheckMapAgainstCourses is a separate, later step, as it needs the courses to be loaded.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <unistd.h>

// CLI11 is heavy to compile, so it lives in this one file.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <limits>
#include <sstream>
#include <utility>

#include "app/SceneTable.h"

namespace hopline {
namespace {

using Error = std::optional<std::string>;

constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MinWindowSide = 64;
constexpr int MaxWindowSide = 16384;

// Values are read as text, so every bad one gets the same kind of message, in plain numbers.
struct Texts {
    // Only the scene starts filled, because CheckScene and the copy into Options run whether or
    // not --scene was given.
    std::string dataDir, seed, frames, window, screenshot, scene = "game", language, remoteConfig, logLevel, device;
    std::string map, mode, racers, aiLevel, taps, races;
};

// Plain digits only: a sign, a space or a fraction is refused rather than read in some surprising way.
template <class T>
std::optional<T> WholeNumber(const std::string& text, T low, T high) {
    // from_chars alone would take a leading minus for a signed type and stop without an error at a
    // stray character, so "-5" and "12a" are turned away here. The empty text needs its own test,
    // since all_of is true for it.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both limits are inclusive. Digits that do not fit T, such as 99999999999 for a 32-bit int,
    // come back through ec, so they are refused rather than wrapped.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// Writes out only on success, so a default survives an error. An empty text is an error here,
// which is why callers with a plain field test for it first.
template <class T>
Error ReadWhole(const char* option, const std::string& text, T low, T high, T& out) {
    std::optional<T> value = WholeNumber(text, low, high);
    if (!value) return fmt::format("{} {}: expected a whole number from {} to {}", option, text, low, high);
    out = *value;
    return std::nullopt;
}

// For fields with no default: an empty text leaves the optional unset and is no error. The number
// goes through a plain T first, which picks the overload above and keeps out unset when the text
// is bad.
template <class T>
Error ReadWhole(const char* option, const std::string& text, T low, T high, std::optional<T>& out) {
    if (text.empty()) return std::nullopt;
    T value{};
    Error error = ReadWhole(option, text, low, high, value);
    if (!error) out = value;
    return error;
}

// "540x960" → width and height, each side within the size limit.
Error ReadWindowSize(const std::string& text, Options& o) {
    int width = 0;
    int height = 0;
    char separator = 0;
    std::istringstream in(text);
    // The eof test refuses anything after the height: "540x960" is read to its end, while
    // "540x960px" leaves "px" behind and fails.
    if (!(in >> width >> separator >> height) || (separator != 'x' && separator != 'X') || !in.eof())
        return fmt::format("--window {}: expected WIDTHxHEIGHT, e.g. 540x960", text);
    // The limits themselves are allowed: 64x16384 passes and 63x960 does not. Options gets the two
    // sides only after both have passed.
    if (width < MinWindowSide || height < MinWindowSide || width > MaxWindowSide || height > MaxWindowSide)
        return fmt::format("--window {}: each side must be from {} to {} pixels", text, MinWindowSide, MaxWindowSide);
    o.windowWidth = width;
    o.windowHeight = height;
    return std::nullopt;
}

// Upper and lower case are treated alike, so "FIXEDLAP" finds fixedLap. Normal has no name here;
// it is what remains when --mode is not given.
Error ReadMode(const std::string& text, Options& o) {
    static const std::array<std::pair<const char*, RequestedMode>, 2> modes{
        {{"battleRoyale", RequestedMode::BattleRoyale}, {"fixedLap", RequestedMode::FixedLap}}};
    for (const auto& [name, mode] : modes) {
        if (CLI::detail::to_lower(name) != CLI::detail::to_lower(text)) continue;
        o.mode = mode;
        return std::nullopt;
    }
    return fmt::format("--mode {}: expected battleRoyale or fixedLap", text);
}

// Unlike the mode, a level must match exactly: "Info" is refused.
Error ReadLogLevel(const std::string& text, Options& o) {
    static const std::array<std::pair<const char*, platform::LogLevel>, 5> levels{
        {{"trace", platform::LogLevel::Trace},
         {"debug", platform::LogLevel::Debug},
         {"info", platform::LogLevel::Info},
         {"warning", platform::LogLevel::Warning},
         {"error", platform::LogLevel::Error}}};
    for (const auto& [name, level] : levels) {
        if (text != name) continue;
        o.logLevel = level;
        return std::nullopt;
    }
    return fmt::format("--log-level {}: expected trace, debug, info, warning or error", text);
}

// Relies on o.device being empty on entry: if it is still empty after both comparisons, neither
// name matched.
Error ReadDevice(const std::string& text, Options& o) {
    if (text == "keyboard") o.device = platform::InputDevice::Keyboard;
    if (text == "pad") o.device = platform::InputDevice::Pad;
    if (o.device) return std::nullopt;
    return fmt::format("--device {}: expected keyboard or pad", text);
}

Error CheckScene(const std::string& text) {
    if (SceneTable::Find(text)) return std::nullopt;
    return fmt::format("--scene {}: expected one of {}", text, SceneTable::Names());
}

// The picture is written after the frames, so a folder it cannot go to is found out before them.
Error CheckScreenshot(const std::string& file) {
    namespace fs = std::filesystem;
    // A bare file name has no parent path, so "shot.png" is checked against the current folder and
    // "out/shot.png" against out.
    const fs::path folder = fs::path(file).has_parent_path() ? fs::path(file).parent_path() : fs::path(".");
    std::error_code ec;
    // With the error code argument a failed lookup counts as "not a folder" instead of throwing,
    // so a picture that does not exist yet passes this test.
    if (fs::is_directory(file, ec)) return fmt::format("--screenshot {}: is a folder; expected a PNG file", file);
    if (!fs::is_directory(folder, ec))
        return fmt::format("--screenshot {}: the folder {} does not exist", file, folder.string());
    if (::access(folder.c_str(), W_OK) != 0)
        return fmt::format("--screenshot {}: the folder {} is not writable", file, folder.string());
    return std::nullopt;
}

// These shape the printed results of races run without a window, and mean nothing anywhere else; a headless run
// through the menus with the player bot also plays a number of races.
Error CheckHeadlessRaceOnly(const CLI::App& app, const Options& o) {
    // With --headless, a race or a replay lets all three options through. Past this line only
    // --races has another way in: --headless --player-bot --races 5 passes, but adding --json to
    // it is refused.
    if (o.headless && (o.race || o.replayFile)) return std::nullopt;
    for (const char* option : {"--taps", "--json"})
        if (app.count(option) > 0) return fmt::format("{} needs --headless --race", option);
    // The count tells whether the option was typed; o.races cannot, as it is 1 by default.
    if (app.count("--races") > 0 && !(o.headless && o.playerBot))
        return std::string("--races needs --headless --race, or --headless --player-bot to race through the menus");
    return std::nullopt;
}

// The report sums up a run of frames that are drawn and shown, so it needs a frame budget and no picture or printed
// race results in their place.
Error CheckFrameReport(const Texts& t, const Options& o) {
    // Reads o.frames, so it must run after ReadNumbers. Without --frames the value is still 0 and
    // the report is refused.
    if (!o.frameReport || (o.frames > 0 && t.screenshot.empty() && !(o.headless && o.race))) return std::nullopt;
    return std::string("--frame-report needs --frames N, and no --screenshot or --headless --race");
}

// The frames and races fields are plain ints with defaults, so their empty texts are skipped here;
// the others are optionals, whose overload accepts an empty text. The map has no real upper limit
// yet: CheckMapAgainstCourses applies it once the number of courses is known.
Error ReadNumbers(const Texts& t, Options& o) {
    Error error = ReadWhole("--seed", t.seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(), o.seed);
    if (!error && !t.frames.empty()) error = ReadWhole("--frames", t.frames, 0, MaxInt, o.frames);
    if (!error) error = ReadWhole("--map", t.map, 0, MaxInt, o.map);
    if (!error) error = ReadWhole("--racers", t.racers, 1, 64, o.racers);
    if (!error) error = ReadWhole("--ai-level", t.aiLevel, LowestAILevel, HighestAILevel, o.aiLevel);
    if (!error && !t.races.empty()) error = ReadWhole("--races", t.races, 1, MaxInt, o.races);
    return error;
}

// Each step runs only while there is no error, so the error reported is the first in this order,
// not the first typed: "--window 1x1 --map x" complains about the map. After an error the options
// may be partly filled and should not be used.
Error ReadValues(const CLI::App& app, const Texts& t, Options& o) {
    Error error = CheckHeadlessRaceOnly(app, o);
    if (!error) error = ReadNumbers(t, o);
    if (!error && !t.window.empty()) error = ReadWindowSize(t.window, o);
    if (!error && !t.mode.empty()) error = ReadMode(t.mode, o);
    if (!error && !t.logLevel.empty()) error = ReadLogLevel(t.logLevel, o);
    if (!error && !t.device.empty()) error = ReadDevice(t.device, o);
    if (!error) error = CheckScene(t.scene);
    if (!error && !t.screenshot.empty()) error = CheckScreenshot(t.screenshot);
    if (!error) error = CheckFrameReport(t, o);
    if (error) return error;
    o.scene = t.scene;
    if (!t.dataDir.empty()) o.dataDir = t.dataDir;
    if (!t.screenshot.empty()) o.screenshot = t.screenshot;
    if (!t.language.empty()) o.language = t.language;
    if (!t.remoteConfig.empty()) o.remoteConfig = t.remoteConfig;
    if (!t.taps.empty()) o.tapsFile = t.taps;
    return std::nullopt;
}

// CLI11 keeps references to the fields of o and t and writes to them during parse, so both must
// outlive that call.
void AddOptions(CLI::App& app, Options& o, Texts& t) {
    app.add_option("--data-dir", t.dataDir, "Where player data is kept (default $XDG_DATA_HOME/hopline)");
    app.add_option("--seed", t.seed, "Seed of the random generator, 0 to 18446744073709551615 (default: the clock)");
    app.add_flag("--headless", o.headless, "Run without a window, on fixed 1/60 s frames");
    app.add_option("--frames", t.frames, "Stop after this many frames");
    app.add_option("--log-level", t.logLevel, "trace, debug, info, warning (default) or error");
    app.add_option("--window", t.window, "Window size as WIDTHxHEIGHT (default 540x960)");
    app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
    app.add_option("--screenshot", t.screenshot, "Render the frames, then write the last one to this PNG file");
    app.add_option("--scene", t.scene, "The scene to build: " + SceneTable::Names() + " (default game)");
    app.add_option("--language", t.language, "Language code for this run (EN, TR, RU, ZH, KO, JA, PT, DE, FR, ES, IT)");
    app.add_option("--device", t.device, "keyboard or pad: the screens' button hints show its keys or buttons at once");
    app.add_option("--remote-config", t.remoteConfig, "Source of remote values: http://, https:// or file:// URL");
    app.add_flag("--no-ads", o.noAds, "No promotions between races or in the banner strip (rewarded offers stay)");
    app.add_flag("--no-analytics", o.noAnalytics, "Keep no analytics log for this run");
    app.add_flag("--show-fps", o.showFps, "Show the frame rate and the frame time in a corner of the window");
    app.add_flag("--frame-report", o.frameReport,
                 "With --frames N: print the frame-time percentiles and the peak memory at the end");
}

void AddRaceOptions(CLI::App& app, Options& o, Texts& t) {
    app.add_flag("--race", o.race, "Start a race at once; with --headless, run complete races and print their results");
    app.add_option("--map", t.map, "Course index of the race, from 0 (default: chosen as in the game)");
    app.add_option("--mode", t.mode, "battleRoyale or fixedLap (default: chosen as in the game)");
    app.add_option("--racers", t.racers, "Number of racers, the player included, 1 to 64");
    app.add_option(
        "--ai-level", t.aiLevel,
        fmt::format("AI level of the computer racers, {} (easiest) to {} (hardest)", LowestAILevel, HighestAILevel));
    auto* bot = app.add_flag("--player-bot", o.playerBot, "The player's racer taps by itself, as a good player would");
    // CLI11 itself refuses --taps together with --player-bot while parsing, so ReadValues has no
    // check for the pair.
    app.add_option("--taps", t.taps, "File of the player's taps, one frame number after the go signal per line")
        ->excludes(bot);
    app.add_option("--races", t.races,
                   "Number of races to run (with --headless --race, or through the menus with "
                   "--headless --player-bot)");
    // Goes directly into the optional, which stays unset when the option is not given;
    // CheckHeadlessRaceOnly depends on that.
    app.add_option("--replay", o.replayFile, "Play this replay file again (with --headless: print whether it matched)");
    app.add_flag("--json", o.json, "Print one JSON object per race (with --headless --race or --headless --replay)");
    // The leading "!" makes a negated flag: typing --no-particles writes false into o.particles,
    // which is otherwise true.
    app.add_flag("!--no-particles", o.particles, "Run the races without particle effects (the results stay the same)");
}

// The help shows what each value is rather than "TEXT", as every value is read as text.
void NameValues(CLI::App& app) {
    const std::pair<const char*, const char*> names[]{{"--data-dir", "DIR"},  {"--seed", "N"},
                                                      {"--frames", "N"},      {"--log-level", "LEVEL"},
                                                      {"--window", "WxH"},    {"--screenshot", "FILE"},
                                                      {"--scene", "NAME"},    {"--language", "CODE"},
                                                      {"--device", "DEVICE"}, {"--remote-config", "URL"},
                                                      {"--map", "N"},         {"--mode", "MODE"},
                                                      {"--racers", "N"},      {"--ai-level", "L"},
                                                      {"--taps", "FILE"},     {"--races", "K"}};
    // get_option throws for a name that was not added, so this runs after both Add functions, and
    // an option renamed there must be renamed in the table too.
    for (const auto& [option, name] : names) app.get_option(option)->type_name(name);
}

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
    ParsedOptions parsed;
    CLI::App app{"Hopline: a side-view obstacle-course racing game.", "hopline"};
    app.set_version_flag("--version", std::string("hopline ") + HOPLINE_VERSION);
    Texts texts;
    AddOptions(app, parsed.options, texts);
    AddRaceOptions(app, parsed.options, texts);
    NameValues(app);
    try {
        // --help and --version also arrive as a ParseError, with code 0, so the catch handles them
        // along with real mistakes.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out;
        // Both streams are the same buffer, so the help or error text ends up in the message
        // instead of being printed here.
        const int code = app.exit(e, out, out);
        parsed.message = out.str();
        // The various nonzero codes of CLI11 become 2, the code that a failed ReadValues gives as
        // well.
        parsed.exitCode = code == 0 ? 0 : 2;
        return parsed;
    }
    if (Error error = ReadValues(app, texts, parsed.options)) {
        parsed.message = "hopline: " + *error + "\n";
        parsed.exitCode = 2;
    }
    // An exit code that is still unset tells the caller to go on and run.
    return parsed;
}

std::optional<std::string> CheckMapAgainstCourses(const Options& options, const CourseFolder& courses) {
    const int courseCount = static_cast<int>(courses.slots.size());
    // The map is at least 0 after ReadNumbers, so the cast to an index cannot wrap. With 5
    // courses, --map 4 is looked up here and --map 5 falls through to the range message.
    if (options.map && *options.map < courseCount) {
        const CourseFolder::Slot& slot = courses.slots[static_cast<std::size_t>(*options.map)];
        if (slot.course) return std::nullopt;
        return fmt::format("hopline: course {} skipped: {}; --map {} is not available\n", slot.file, slot.error,
                           *options.map);
    }
    if (!options.map) return std::nullopt;
    // Kept apart from the message below, which would otherwise offer a range from 0 to -1.
    if (courseCount == 0) return fmt::format("hopline: --map {}: there are no courses to race on\n", *options.map);
    return fmt::format("hopline: --map {}: expected a course index from 0 to {} (there are {} courses)\n", *options.map,
                       courseCount - 1, courseCount);
}

}  // namespace hopline
