#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "CourseProblem.h"
#include "FlightPaths.h"

namespace hopline {

struct CourseCoinPath;
struct CourseDefinition;
struct CourseElement;
class PhysicsSimulationScene;
namespace platform {
class NavMesh;
}

// Whether racers get where the author put things. Every gadget must be touched by a simulated run or by the ground
// way (the navigation path from the start to the finish, at a racer's centre height). Every coin must lie near a
// simulated run, or over ground a racer can walk to from the start, low enough for a jump from there to take it.
class PathReach {
public:
    // A racer's body reaches this far from its centre: half its height.
    static constexpr float BodyReach = 0.9f;
    // A coin is taken by a body that passes within this of the coin's centre: the body's reach and the coin's size.
    static constexpr float CoinReach = 1.5f;

    PathReach(PhysicsSimulationScene& copy, const CourseDefinition& course, const platform::NavMesh& mesh,
              const std::vector<glm::vec3>& groundWay);
    void Check(std::vector<CourseProblem>& problems) const;

private:
    bool Reached(const CourseElement& gadget) const;
    bool Passed(const glm::vec3& coin) const;
    void CheckCoins(const std::vector<CourseCoinPath>& paths, const char* layout,
                    std::vector<CourseProblem>& problems) const;

    PhysicsSimulationScene& _copy;
    const CourseDefinition& _course;
    const platform::NavMesh& _mesh;
    std::vector<FlightPath> _runs;
    // The highest a jump or a double jump rises over its start.
    float _jumpRise = 0;
};

}  // namespace hopline
