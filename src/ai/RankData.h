#pragma once
#include <vector>

namespace hopline {

class Controller;

// One racer's standing as the live ranking last measured it: its remaining way to the line and its laps.
struct RankData {
    Controller* playerMotor = nullptr;
    float distance = 0;
    int lapCount = 0;

    // Takes the racer's lap count as it is now.
    RankData(float distance, Controller* racer);
    RankData(float distance, Controller* racer, int lapCount)
        : playerMotor(racer), distance(distance), lapCount(lapCount) {}
};

// Orders racers by laps done, most first, then by the way left, shortest first; equal standings keep their
// previous order so that two racers side by side do not swap places every pass.
void OrderRanks(std::vector<RankData>& ranks);

}  // namespace hopline
