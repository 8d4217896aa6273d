#pragma once
#include <string>
#include <vector>

namespace hopline::soak {

// What a batch of races asked for, so each report can be held against it.
struct RaceAsked {
    std::string mode;
    int racers = 0;
};

// The impossibilities in one JSON race report: a finisher without a time above 0, ranks that are not 1..n, more
// finishers than racers, a winner who did not finish (unless nobody did and the race ran out of time), another
// mode or racer count than asked. Empty when the report is sound.
std::vector<std::string> ReportProblems(const std::string& line, const RaceAsked& asked);

}  // namespace hopline::soak
