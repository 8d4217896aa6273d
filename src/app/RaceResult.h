#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progression/GameMode.h"

namespace hopline {

// How one racer's race ended.
struct RacerResult {
    std::string name;
    bool isPlayer = false;
    int rank = 0;
    int laps = 0;
    bool finished = false;
    // Seconds from the go signal to the racer's last line crossing; none when it did not finish.
    std::optional<float> finishTime;
    // The lap of the race on which the racer dropped out of a battle royale.
    std::optional<int> eliminatedOnLap;
    // Computer racers only.
    std::optional<int> hardness;
};

// One complete race as the headless runner saw it, racer 0 first.
struct RaceResult {
    GameMode mode = GameMode::battleRoyale;
    int map = 0;
    // The id of the course raced (its file's "id" or its file name stem).
    std::string course;
    std::uint64_t seed = 0;
    // The laps the race really has: a battle royale runs one lap fewer than it has racers.
    int lapCount = 0;
    std::vector<RacerResult> racers;
    double simulatedSeconds = 0;
    std::int64_t frames = 0;
    double wallSeconds = 0;
    // True when a racer was still out when the time limit ran out.
    bool timedOut = false;
    // A hash of every racer's position, state, laps and rank after each fixed step from the go signal, and how
    // many steps it covers: equal hashes mean equal races.
    std::uint64_t traceHash = 0;
    std::int64_t traceSteps = 0;
    // The trace when the player's race was decided (the finish sequence began), which a replay checks.
    std::uint64_t announcedTraceHash = 0;
    std::int64_t announcedTraceSteps = 0;
};

}  // namespace hopline
