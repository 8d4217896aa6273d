#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ReportCheck.h"

namespace hopline::soak {

// One process of the soak: `races` seeded races of one request, run by `hopline --headless --race --races`.
struct Batch {
    int map = 0;
    RaceAsked asked;
    bool playerBot = false;
    int aiLevel = 10;
    std::uint64_t firstSeed = 0;
    int races = 1;

    std::vector<std::string> Arguments() const;
};

// Batches that together run at least `races` races, `perBatch` each, spread over every course, both modes, the
// player bot on and off, AI levels 10 to 100 and 1 to 16 racers, so every course meets every kind of request.
std::vector<Batch> PlanSoak(int courses, int races, int perBatch, std::uint64_t seed);

}  // namespace hopline::soak
