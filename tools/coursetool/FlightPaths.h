#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace hopline {

struct CourseDefinition;
class PhysicsSimulationScene;

// One simulated flight: what made it ("jump", "double jump", "trampoline", "rope"...), where ("aiTrigger 4",
// "Trampoline 2") and the racer's centre in every physics step. A "ride" is no flight but the straight line a racer's
// centre follows on a zipline, a ladder or a rope's chain.
struct FlightPath {
    std::string kind;
    std::string element;
    std::vector<glm::vec3> points;
};

// The flights an author wants to see on a plot: a plain jump where each AI volume makes the computer racers jump
// (and the double jump of a volume that asks for one), and three throws across each trampoline. They are run by the
// movement simulation on a private copy of the course.
class FlightPaths {
public:
    // Where along the plain jump a double jump is drawn: at the top of the rise, as the computer racers tap.
    static constexpr float DoubleJumpRange = 0.35f;

    static std::vector<FlightPath> Simulate(const CourseDefinition& course);
    // The same on a copy the caller made from `course`, to look at it afterwards.
    static std::vector<FlightPath> Simulate(PhysicsSimulationScene& copy, const CourseDefinition& course);
};

}  // namespace hopline
