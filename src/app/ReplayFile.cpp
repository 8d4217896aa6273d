/*
 * Converts replays to and from JSON text and keeps them on disk. Reading runs from Load through
 * Parse to FromJson: the size is checked before the file is read, the depth while it is parsed,
 * then the fields one by one. The field helpers throw on a bad value, and Parse turns what they
 * throw into a Failure with a message. Text and FromJson have to agree on key names and formats,
 * since a key renamed on one side only is refused or silently left at its default on the other.
 */
#include "app/ReplayFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "course/CourseLoader.h"
#include "platform/data/Json.h"
#include "platform/data/TextFile.h"

namespace hopline {
namespace {

using Json = nlohmann::json;

// Thrown from the parser's callback to stop at the first level too deep.
struct TooDeep {};

// Depth counts from 0 at the root object, so a path coordinate is the deepest value a replay
// needs: root 0, path list 1, point 2, number 3. Throwing ends the parse at once, whereas
// returning false would only drop the value and read on.
Json ParseWithinDepth(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > ReplayFile::MaxDepth) throw TooDeep{};
        return true;
    });
}

// The digits are checked first because stoull alone would also take a sign, leading spaces or
// "0x", and 16 digits are the most that fit 64 bits. Capitals are refused because hashes are
// compared as lower-case text.
std::uint64_t HexHash(const Json& value) {
    const std::string text = value.get<std::string>();
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw std::invalid_argument("a hash is 16 hexadecimal digits, not \"" + text + "\"");
    return std::stoull(text, nullptr, 16);
}

// A number written whole: one with a fraction or an exponent (9.5e57) does not fit a frame count or a seed, and
// converting it would be undefined.
template <class Whole>
Whole WholeNumber(const Json& value, const char* what) {
    // A value such as 3.0 is refused too, because the parser keeps it as a floating-point number.
    if (!value.is_number_integer()) throw std::invalid_argument(std::string(what) + " must be a whole number");
    return value.get<Whole>();
}

std::vector<std::int64_t> Taps(const Json& value) {
    if (!value.is_array()) throw std::invalid_argument("taps must be a list of frame numbers");
    if (value.size() > ReplayFile::MaxTaps)
        throw std::invalid_argument("more than " + std::to_string(ReplayFile::MaxTaps) + " taps");
    std::vector<std::int64_t> taps;
    for (const Json& tap : value) {
        const std::int64_t frame = WholeNumber<std::int64_t>(tap, "a tap");
        if (frame < 1) throw std::invalid_argument("a tap is a frame number from 1");
        taps.push_back(frame);
    }
    return taps;
}

// A stream's state is its four 32-bit words in 32 hexadecimal digits; xoshiro's all-zero state is no state.
platform::Random::Stream::State StreamState(const Json& value) {
    const std::string text = value.get<std::string>();
    if (text.size() != 32 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw std::invalid_argument("a stream's state is 32 hexadecimal digits, not \"" + text + "\"");
    platform::Random::Stream::State state{};
    // Word i is the eight digits from i * 8, so word 1 is digits 8 to 15; eight digits fit 32 bits
    // and the cast loses nothing.
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] = static_cast<std::uint32_t>(std::stoul(text.substr(i * 8, 8), nullptr, 16));
    if (state == platform::Random::Stream::State{}) throw std::invalid_argument("a stream's state is not all zero");
    return state;
}

// The padding keeps each word eight digits wide, 0x2a as 0000002a, because StreamState splits the
// text by position.
std::string StreamStateText(const platform::Random::Stream::State& state) {
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", state[0], state[1], state[2], state[3]);
}

// A new mode has to be added to this list as well, or the replays Text writes with it are refused
// when read.
GameMode Mode(const Json& value) {
    const std::string name = value.get<std::string>();
    for (GameMode mode : {GameMode::battleRoyale, GameMode::fixedLap})
        if (name == GameModeName(mode)) return mode;
    throw std::invalid_argument("unknown mode \"" + name + "\"");
}

RaceKind Kind(const Json& value) {
    const std::string name = value.get<std::string>();
    if (const std::optional<RaceKind> kind = RaceKindNamed(name)) return *kind;
    throw std::invalid_argument("unknown kind of race \"" + name + "\"");
}

// A point is two whole centimetres; a course is far smaller than 100 km across.
std::vector<std::array<int, 2>> Path(const Json& value) {
    constexpr int kFarthest = 10'000'000;
    if (!value.is_array() || value.size() > ReplayFile::MaxPathPoints)
        throw std::invalid_argument("path must be a list of at most " + std::to_string(ReplayFile::MaxPathPoints) +
                                    " points");
    std::vector<std::array<int, 2>> path;
    for (const Json& point : value) {
        const std::vector<int> xy = platform::JsonInts(point);
        // The count is tested first, so a point with fewer than two numbers is refused before
        // xy[0] and xy[1] are read.
        if (xy.size() != 2 || std::abs(xy[0]) > kFarthest || std::abs(xy[1]) > kFarthest)
            throw std::invalid_argument("a path point is [x, y] in centimetres");
        path.push_back({xy[0], xy[1]});
    }
    return path;
}

// Keys read with at() alone are required, as at() throws when they are missing; those guarded by
// contains() keep the defaults of Replay.
Replay FromJson(const Json& j) {
    Replay r;
    r.version = j.at("version").get<std::string>();
    r.course = j.at("course").get<std::string>();
    if (!ReplayFile::IsPlainCourseName(r.course))
        throw std::invalid_argument("the course \"" + r.course + "\" is not a course id");
    r.courseHash = j.at("courseHash").get<std::string>();
    // Called only for its check; the hash itself stays as text.
    HexHash(j.at("courseHash"));
    r.seed = WholeNumber<std::uint64_t>(j.at("seed"), "seed");
    r.looksSeed = WholeNumber<std::uint64_t>(j.at("looksSeed"), "looksSeed");
    if (j.contains("startStates")) {
        const Json& states = j.at("startStates");
        r.startStates = RandomStates{StreamState(states.at("simulation")), StreamState(states.at("looks"))};
    }
    if (j.contains("builtWithinFrame")) r.builtWithinFrame = j.at("builtWithinFrame").get<bool>();
    r.mode = Mode(j.at("mode"));
    r.racers = platform::JsonInt(j.at("racers"));
    if (r.racers < 1 || r.racers > 64) throw std::invalid_argument("racers must be 1 to 64");
    if (j.contains("kind")) r.kind = Kind(j.at("kind"));
    if (j.contains("laps")) r.laps = platform::JsonInt(j.at("laps"));
    if (r.laps < 1 || r.laps > 99) throw std::invalid_argument("laps must be 1 to 99");
    r.aiLevel = platform::JsonInt(j.at("aiLevel"));
    if (r.aiLevel < 0) throw std::invalid_argument("aiLevel must not be negative");
    r.taps = Taps(j.at("taps"));
    r.traceHash = j.at("traceHash").get<std::string>();
    HexHash(j.at("traceHash"));
    r.traceSteps = WholeNumber<std::int64_t>(j.at("traceSteps"), "traceSteps");
    // Text writes null for a race the player did not finish, so null and a missing key mean the
    // same.
    if (j.contains("finishTime") && !j.at("finishTime").is_null()) r.finishTime = platform::JsonFloat(j["finishTime"]);
    if (j.contains("pathStride")) r.pathStride = platform::JsonInt(j.at("pathStride"));
    if (r.pathStride < 1 || r.pathStride > 60) throw std::invalid_argument("pathStride must be 1 to 60");
    if (j.contains("path")) r.path = Path(j.at("path"));
    return r;
}

}  // namespace

// The empty test has to come before front(), which is undefined on an empty string. Refusing a
// leading dot rules out "." and "..", which could otherwise name a folder.
bool ReplayFile::IsPlainCourseName(const std::string& name) {
    return !name.empty() && name.size() <= CourseLoader::kMaxIdLength + 5 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), CourseLoader::IsIdCharacter);
}

platform::Result<Replay> ReplayFile::Parse(std::string_view text) {
    if (text.size() > MaxBytes) return platform::Failure{"a replay is at most " + std::to_string(MaxBytes) + " bytes"};
    try {
        const Json j = ParseWithinDepth(text);
        if (!j.is_object()) return platform::Failure{"a replay is a JSON object"};
        return FromJson(j);
    } catch (const TooDeep&) {
        // TooDeep does not derive from std::exception, so without its own handler it would escape
        // Parse.
        return platform::Failure{"a replay nests no deeper than " + std::to_string(MaxDepth) + " levels"};
    } catch (const std::exception& error) {
        return platform::Failure{platform::JsonErrorText(error)};
    }
}

platform::Result<Replay> ReplayFile::Load(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return platform::Failure{path.string() + ": " + error.message()};
    // Checked from the file's size so that an oversized file is never read into memory; Parse
    // checks the bytes actually read once more.
    if (size > MaxBytes) return platform::Failure{path.string() + ": larger than a replay can be"};
    platform::Result<std::string> text = platform::ReadTextFile(path);
    if (!text) return platform::Failure{text.Error()};
    platform::Result<Replay> replay = Parse(*text);
    if (!replay) return platform::Failure{path.string() + ": " + replay.Error()};
    return replay;
}

// The ordered JSON type writes the keys in the order they are set here, and dump() without an
// indent puts the whole replay on one line.
std::string ReplayFile::Text(const Replay& r) {
    nlohmann::ordered_json j;
    j["version"] = r.version;
    j["course"] = r.course;
    j["courseHash"] = r.courseHash;
    j["seed"] = r.seed;
    j["looksSeed"] = r.looksSeed;
    if (r.startStates)
        j["startStates"] = {{"simulation", StreamStateText(r.startStates->simulation)},
                            {"looks", StreamStateText(r.startStates->looks)}};
    j["builtWithinFrame"] = r.builtWithinFrame;
    j["mode"] = GameModeName(r.mode);
    j["kind"] = RaceKindName(r.kind);
    j["racers"] = r.racers;
    j["laps"] = r.laps;
    j["aiLevel"] = r.aiLevel;
    j["taps"] = r.taps;
    j["traceHash"] = r.traceHash;
    j["traceSteps"] = r.traceSteps;
    j["finishTime"] = r.finishTime ? nlohmann::ordered_json(*r.finishTime) : nlohmann::ordered_json(nullptr);
    j["pathStride"] = r.pathStride;
    j["path"] = r.path;
    return j.dump() + "\n";
}

platform::Result<bool> ReplayFile::Save(const Replay& replay, const std::filesystem::path& path) {
    std::error_code error;
    // A failure here is not reported by itself: without the folder the part file cannot be opened,
    // and that is the error returned.
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path part = path.string() + ".part";
    {
        // The enclosing block closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << Text(replay);
        if (!out) return platform::Failure{"cannot write " + part.string()};
    }
    std::filesystem::rename(part, path, error);
    if (error) return platform::Failure{"cannot keep " + path.string() + ": " + error.message()};
    return true;
}

}  // namespace hopline
