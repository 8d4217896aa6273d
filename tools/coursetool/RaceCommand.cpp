/*
 * Runs bot-driven races on one loaded course and sums them up per AI level. RunRaceCommand loads
 * the course once, and every race gets a fresh FarthestPoints, which RaceOnce feeds through a
 * callback after each frame. AddRace then sorts each racer into lap times or stuck racers, and
 * Print writes the level's figures. Racers are matched by index between the result and the
 * recorded points, so both must list the field in the same order.
 */
#include "RaceCommand.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "CourseOutline.h"
#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/RaceRunner.h"
#include "app/RaceScene.h"
#include "core/GameManager.h"
#include "course/CourseLoader.h"
#include "movement/Controller.h"
#include "platform/prefs/PlayerPrefs.h"

namespace hopline {
namespace {

// The farthest point towards the finish that a racer which did not finish reached on the course, and the course
// element nearest to it: a racer that fell off is counted where it left the course, not where it fell to.
struct StuckRacer {
    std::string name;
    glm::vec3 position{0};
    std::string nearest;
};

struct LevelSummary {
    int aiLevel = 0;
    int racers = 0;
    int finished = 0;
    std::vector<float> lapTimes;
    std::vector<StuckRacer> stuck;
};

// Measures the distance to every box and keeps the smallest. The comparison is strict, so on a tie
// the first one considered wins: elements before AI triggers, triggers before geometry. A course
// with none of the three gives "nothing".
std::string NearestElement(const CourseDefinition& course, const glm::vec3& at) {
    std::string nearest = "nothing";
    float best = std::numeric_limits<float>::max();
    auto consider = [&](const std::string& label, const CourseBox& box) {
        const float distance = CourseOutline(box).DistanceTo({at});
        if (distance < best) {
            best = distance;
            nearest = label;
        }
    };
    for (const CourseElement& element : course.elements) consider(element.label, element.box);
    for (const CourseAITrigger& trigger : course.aiTriggers) consider(trigger.label, trigger.box);
    // Geometry is named by its index, counted from 0, so the first block reads "geometry 0".
    for (std::size_t i = 0; i < course.geometry.size(); ++i)
        consider("geometry " + std::to_string(i), course.geometry[i].box);
    return nearest;
}

// Below the lowest top of any block a racer is falling, no longer on the course.
float CourseFloor(const CourseDefinition& course) {
    // Starting from the start height gives a course without geometry a floor too. With a start at
    // y = 2 and block tops at 0 and 5, the lowest is 0 and the floor is -1.
    float lowest = course.startPosition.y;
    for (const CourseGeometry& g : course.geometry) {
        // A block's top is its highest corner, so a tilted block is not measured by its lower end.
        float top = std::numeric_limits<float>::lowest();
        for (glm::vec2 corner : CourseOutline(g.box).corners()) top = std::max(top, corner.y);
        lowest = std::min(lowest, top);
    }
    return lowest - 1;
}

// Keeps each racer's farthest point on the course.
class FarthestPoints {
public:
    // The direction is 1 or -1, so x times direction grows towards the finish whichever way the
    // course runs. A start direction with x = 0 counts as rightwards.
    explicit FarthestPoints(const CourseDefinition& course)
        : _direction(course.startDirection.x >= 0 ? 1.0f : -1.0f), _floor(CourseFloor(course)) {}

    void Take(const std::vector<Controller*>& racers) {
        // Only the first call adds entries; later calls with the same field leave the recorded
        // points alone. The starting x is the worst possible for the direction, so the first
        // position on the course replaces it.
        _points.resize(racers.size(), glm::vec3(std::numeric_limits<float>::lowest() * _direction, 0, 0));
        for (std::size_t i = 0; i < racers.size(); ++i) {
            const glm::vec3 at = racers[i]->transform()->position();
            // Both sides are multiplied by the direction: on a leftward course, moving from x =
            // -10 to x = -12 compares 12 with 10 and is kept. Moving back, or getting farther
            // while below the floor, changes nothing.
            if (at.y >= _floor && at.x * _direction > _points[i].x * _direction) _points[i] = at;
        }
    }
    const std::vector<glm::vec3>& points() const { return _points; }

private:
    float _direction;
    float _floor;
    std::vector<glm::vec3> _points;
};

// One race on the course alone: the game as a headless race builds it, with this course as its only map.
platform::Result<RaceResult> RaceOnce(const CourseLoader::CoursePtr& course, int aiLevel, std::uint64_t seed,
                                      int racers, FarthestPoints& farthest) {
    Options options;
    options.noAds = true;
    options.noAnalytics = true;
    options.racers = racers;
    RaceRequest request;
    request.seed = seed;
    request.mode = GameMode::fixedLap;
    // Index 0 is the only valid map, since the build callback below replaces the levels with this
    // one course.
    request.map = 0;
    request.racers = racers;
    request.aiLevel = aiLevel;
    request.playerBot = true;
    request.particles = false;
    // Both callbacks capture this list by reference: the build callback fills it and the frame
    // callback reads it. It therefore has to live until Run returns.
    std::vector<Controller*> field;
    request.afterFrame = [&] {
        farthest.Take(field);
        return true;
    };
    platform::PlayerPrefs::OpenInMemory();
    return RaceRunner::Run(request, [&](platform::Scene& scene) {
        RaceScene race = BuildGameWorld(scene, options, false);
        race.game->levels = {course};
        field = race.racers;
    });
}

void AddRace(const CourseDefinition& course, const RaceResult& result, const std::vector<glm::vec3>& positions,
             LevelSummary& summary) {
    for (std::size_t i = 0; i < result.racers.size(); ++i) {
        const RacerResult& racer = result.racers[i];
        ++summary.racers;
        // The lap count must be above 0 because the finish time is divided by it.
        if (racer.finished && racer.finishTime && result.lapCount > 0) {
            ++summary.finished;
            // This is the racer's average lap, not a timed one: 90 s over 3 laps counts as 30 s.
            summary.lapTimes.push_back(*racer.finishTime / static_cast<float>(result.lapCount));
        } else if (i < positions.size()) {
            // Only a racer with a recorded point can be listed here. Without one it still counts
            // in the number of racers, so the list may be shorter than racers minus finishers.
            summary.stuck.push_back({racer.name, positions[i], NearestElement(course, positions[i])});
        }
    }
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty, as n / 2 -
// 1 would wrap around. {34, 30, 31} gives 31, and {30, 31, 34, 40} gives the mean of the middle
// two, 32.5.
float Median(std::vector<float> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Print(const std::string& file, const LevelSummary& s, bool json) {
    const bool any = !s.lapTimes.empty();
    // The zeros used when nobody finished are never shown: the JSON report has null in their place
    // and the text leaves the lap figures out.
    const float median = any ? Median(s.lapTimes) : 0;
    const float worst = any ? *std::max_element(s.lapTimes.begin(), s.lapTimes.end()) : 0;
    if (json) {
        nlohmann::json stuck = nlohmann::json::array();
        for (const StuckRacer& r : s.stuck)
            stuck.push_back({{"racer", r.name}, {"x", r.position.x}, {"y", r.position.y}, {"nearest", r.nearest}});
        nlohmann::json report = {
            {"file", file}, {"aiLevel", s.aiLevel}, {"racers", s.racers}, {"finished", s.finished}, {"stuck", stuck}};
        report["medianLapSeconds"] = any ? nlohmann::json(median) : nlohmann::json(nullptr);
        report["worstLapSeconds"] = any ? nlohmann::json(worst) : nlohmann::json(nullptr);
        // dump() without an indent writes no line breaks, so each AI level is one line of output.
        std::printf("%s\n", report.dump().c_str());
        return;
    }
    std::printf("%s: AI level %d: %d of %d racers finished", file.c_str(), s.aiLevel, s.finished, s.racers);
    if (any) std::printf(", lap median %.2f s, worst %.2f s", median, worst);
    std::printf("\n");
    for (const StuckRacer& r : s.stuck)
        std::printf("  %s stuck at x = %.1f, y = %.1f, near %s\n", r.name.c_str(), r.position.x, r.position.y,
                    r.nearest.c_str());
}

}  // namespace

int RunRaceCommand(const std::filesystem::path& file, const std::vector<int>& aiLevels, int seeds, int racers,
                   bool json) {
    platform::Result<CourseLoader::CoursePtr> course = CourseLoader::Load(file);
    if (!course) {
        std::fprintf(stderr, "hopline-course: %s\n", course.Error().c_str());
        return 1;
    }
    const std::string name = file.filename().string();
    for (int level : aiLevels) {
        LevelSummary summary;
        summary.aiLevel = level;
        // Every level runs the same seeds, from 1 up, so the levels are compared on equal terms.
        for (int seed = 1; seed <= seeds; ++seed) {
            // Made anew for each race, or a point reached in an earlier race would hide how far a
            // racer got in this one.
            FarthestPoints farthest(**course);
            platform::Result<RaceResult> result =
                RaceOnce(*course, level, static_cast<std::uint64_t>(seed), racers, farthest);
            if (!result) {
                std::fprintf(stderr, "hopline-course: %s: race %d: %s\n", name.c_str(), seed, result.Error().c_str());
                // A failed race ends the whole command. Levels already printed stand, but the
                // races summed so far for this level are dropped.
                return 1;
            }
            AddRace(**course, *result, farthest.points(), summary);
        }
        Print(name, summary, json);
        // Output to a pipe or file is buffered, so without the flush a finished level could stay
        // unseen while the next one races.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace hopline
