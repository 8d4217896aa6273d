#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/RaceKind.h"
#include "app/ReplayStart.h"
#include "progression/GameMode.h"

namespace hopline {

// One race of the player, kept so it can be run again exactly: what the race was, the player's taps and the trace
// hash it gave when the player's race was decided.
struct Replay {
    std::string version;
    // The course's id (its file name in a replay of an older version), and a hash of its file's bytes when the race
    // was run.
    std::string course;
    std::string courseHash;
    std::uint64_t seed = 0;
    // The looks' own stream follows from the seed; it is kept so a reader sees both.
    std::uint64_t looksSeed = 0;
    // The streams as the race found them when its course was built; none in a replay kept before they were
    // saved, which then draws from the seed.
    std::optional<RandomStates> startStates;
    // The course was built within a frame (from a screen, a wait) rather than between two: its countdown then began
    // in the same frame, and the race runs again that way.
    bool builtWithinFrame = false;
    GameMode mode = GameMode::battleRoyale;
    RaceKind kind = RaceKind::ordinary;
    int racers = 1;
    int laps = 3;
    // The level the computer racers' hardness was drawn around: in a tournament the tour's.
    int aiLevel = 0;
    // Frames after the go signal (the first is 1) on which the player tapped.
    std::vector<std::int64_t> taps;
    std::string traceHash;
    std::int64_t traceSteps = 0;
    // Seconds from the go signal to the player's finish; none when the player did not finish.
    std::optional<float> finishTime;
    // Where the player's racer was (x, y in centimetres) every pathStride frames of the race from the go signal:
    // what a ghost of the run is drawn along.
    static constexpr int PathStride = 3;
    int pathStride = PathStride;
    std::vector<std::array<int, 2>> path;
};

}  // namespace hopline
