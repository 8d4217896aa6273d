/*
 * Holds one line of JSON against what was asked and collects what is wrong as text. ReportProblems
 * parses the line and hands the racers to the check functions, which all append to the same list.
 * A missing key or wrong type in any of them throws, and the one handler at the end turns that
 * into a further problem, keeping those already found.
 */
#include "ReportCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace hopline::soak {
namespace {

using Json = nlohmann::json;

// A racer without a "finished" entry counts as not finished, and its time is not looked at.
void CheckRacer(const Json& racer, std::vector<std::string>& problems) {
    if (!racer.value("finished", false)) return;
    const Json& time = racer.at("finishTime");
    // The number test has to come first, as get<double>() throws on null.
    if (!time.is_number() || !std::isfinite(time.get<double>()) || time.get<double>() <= 0)
        problems.push_back(fmt::format("finisher {} has the finish time {}", racer.value("name", "?"), time.dump()));
}

// After sorting, place i must hold rank i + 1: {2, 1, 3} passes, while {1, 1, 3} fails at the
// second place. One message covers the whole list, and an empty list passes.
void CheckRanks(const Json& racers, std::vector<std::string>& problems) {
    std::vector<int> ranks;
    for (const Json& racer : racers) ranks.push_back(racer.at("rank").get<int>());
    std::sort(ranks.begin(), ranks.end());
    for (std::size_t i = 0; i < ranks.size(); ++i)
        if (ranks[i] != static_cast<int>(i) + 1) {
            problems.push_back("the ranks are not 1 to " + std::to_string(ranks.size()));
            return;
        }
}

void CheckWinner(const Json& report, std::vector<std::string>& problems) {
    const Json& racers = report.at("racers");
    const auto finishers =
        std::count_if(racers.begin(), racers.end(), [](const Json& r) { return r.value("finished", false); });
    if (finishers > static_cast<long>(racers.size()))
        problems.push_back(fmt::format("{} finishers among {} racers", finishers, racers.size()));
    for (const Json& racer : racers) {
        if (racer.at("rank").get<int>() != 1 || racer.value("finished", false)) continue;
        // A first-ranked racer that did not finish is accepted only when there are no finishers
        // and the race timed out.
        if (finishers > 0 || !report.value("timedOut", false))
            problems.push_back(fmt::format("the winner {} did not finish", racer.value("name", "?")));
    }
}

}  // namespace

std::vector<std::string> ReportProblems(const std::string& line, const RaceAsked& asked) {
    std::vector<std::string> problems;
    try {
        const Json report = Json::parse(line);
        const Json& racers = report.at("racers");
        if (report.at("mode").get<std::string>() != asked.mode)
            problems.push_back("mode " + report.at("mode").get<std::string>() + " instead of " + asked.mode);
        if (static_cast<int>(racers.size()) != asked.racers)
            problems.push_back(fmt::format("{} racers instead of {}", racers.size(), asked.racers));
        for (const Json& racer : racers) CheckRacer(racer, problems);
        CheckRanks(racers, problems);
        CheckWinner(report, problems);
    } catch (const std::exception& e) {
        problems.push_back(std::string("not a race report: ") + e.what());
    }
    return problems;
}

}  // namespace hopline::soak
