#pragma once
#include <string>

#include "app/RaceResult.h"

namespace hopline {

// How a headless race's result is printed: readable lines, or one JSON object on one line.
class RaceReport {
public:
    // `number` counts the races of the run from 1.
    static std::string Text(const RaceResult& race, int number);
    // Keys: mode, map, seed, lapCount, racers (name, isPlayer, rank, laps, finished, finishTime, eliminatedOnLap,
    // hardness), simulatedSeconds, frames, wallSeconds, traceHash (16 hexadecimal digits), traceSteps.
    static std::string Json(const RaceResult& race);
    static std::string TraceHash(const RaceResult& race);
};

}  // namespace hopline
