/*
 * Turns a RaceResult into indented lines for a reader or one line of JSON for a program. Both
 * forms take the trace hash from TraceHash, so they print it alike. The JSON type keeps insertion
 * order, so the assignments in Json set the order of the printed keys.
 */
#include "app/RaceReport.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace hopline {
namespace {

// Times are kept to the millisecond: a frame is 16.7 ms, so nothing finer is meaningful.
double Millis(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

// An empty value becomes null, so its key is still present for every racer.
template <class T>
nlohmann::ordered_json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// A finish time wins over an elimination lap if both are set.
std::string Outcome(const RacerResult& r) {
    if (r.finishTime) return fmt::format("finished in {:.3f} s", *r.finishTime);
    if (r.eliminatedOnLap) return fmt::format("eliminated on lap {}", *r.eliminatedOnLap);
    return "not finished";
}

}  // namespace

std::string RaceReport::Text(const RaceResult& race, int number) {
    std::string text = fmt::format("race {}: mode {}, map {}, seed {}, lap count {}\n", number, GameModeName(race.mode),
                                   race.map, race.seed, race.lapCount);
    for (std::size_t i = 0; i < race.racers.size(); ++i) {
        const RacerResult& r = race.racers[i];
        // A computer racer without a hardness is shown with 0 here, while Json prints null.
        const std::string who = r.isPlayer ? "player" : fmt::format("computer, hardness {}", r.hardness.value_or(0));
        text += fmt::format("  racer {} {} ({}): rank {}, laps {}, {}\n", i, r.name, who, r.rank, r.laps, Outcome(r));
    }
    text += fmt::format("  simulated {:.3f} s, {} frames, wall {:.3f} s{}\n", race.simulatedSeconds, race.frames,
                        race.wallSeconds, race.timedOut ? " (time limit reached)" : "");
    text += fmt::format("  trace {} over {} steps\n", TraceHash(race), race.traceSteps);
    return text;
}

std::string RaceReport::Json(const RaceResult& race) {
    nlohmann::ordered_json racers = nlohmann::ordered_json::array();
    for (const RacerResult& r : race.racers) {
        nlohmann::ordered_json racer;
        racer["name"] = r.name;
        racer["isPlayer"] = r.isPlayer;
        racer["rank"] = r.rank;
        racer["laps"] = r.laps;
        racer["finished"] = r.finished;
        // Rounding as a double also drops the noise of the float: 12.3f widens to about 12.3000002
        // and is printed as 12.3.
        racer["finishTime"] = r.finishTime ? nlohmann::ordered_json(Millis(*r.finishTime)) : nullptr;
        racer["eliminatedOnLap"] = OrNull(r.eliminatedOnLap);
        racer["hardness"] = OrNull(r.hardness);
        racers.push_back(std::move(racer));
    }
    nlohmann::ordered_json object;
    object["mode"] = GameModeName(race.mode);
    object["map"] = race.map;
    object["course"] = race.course;
    object["seed"] = race.seed;
    object["lapCount"] = race.lapCount;
    object["racers"] = std::move(racers);
    object["timedOut"] = race.timedOut;
    object["simulatedSeconds"] = Millis(race.simulatedSeconds);
    object["frames"] = race.frames;
    object["wallSeconds"] = Millis(race.wallSeconds);
    // A string, since JSON readers keep only 53 bits of a number.
    object["traceHash"] = TraceHash(race);
    object["traceSteps"] = race.traceSteps;
    // Without an indent dump writes a single line. It throws on text that is not valid UTF-8,
    // racer names included.
    return object.dump();
}

// Padded with zeros to 16 digits: 255 gives 00000000000000ff.
std::string RaceReport::TraceHash(const RaceResult& race) { return fmt::format("{:016x}", race.traceHash); }

}  // namespace hopline
