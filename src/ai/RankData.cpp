/*
 * Builds standings from live racers and sorts them in place for the ranking.
 */
#include "ai/RankData.h"

#include <algorithm>

#include "movement/Controller.h"

namespace hopline {

RankData::RankData(float distance, Controller* racer)
    : playerMotor(racer), distance(distance), lapCount(racer ? racer->GetLapCount() : 0) {}

void OrderRanks(std::vector<RankData>& ranks) {
    std::stable_sort(ranks.begin(), ranks.end(), [](const RankData& a, const RankData& b) {
        // Two laps with 90 to go still rank ahead of one lap with 5 to go.
        if (a.lapCount != b.lapCount) return a.lapCount > b.lapCount;
        return a.distance < b.distance;
    });
}

}  // namespace hopline
