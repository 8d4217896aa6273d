/*
 * Collects the lines that racers' centres can follow and reports the gadgets and coins that none
 * of them serves. The constructor does the simulating: all flights first, then a test jump from
 * the start, both with the same test player on the copy, and last it adds the ground way. The
 * checks afterwards only compare against these stored runs, the navigation mesh and the copy's
 * scene. Distances are taken in the x-y plane. The copy, course and mesh are held by reference and
 * must outlive the object.
 */
#include "PathReach.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "CoinLayout.h"
#include "CourseCheck.h"
#include "CourseOutline.h"
#include "ai/PhysicsSimulation.h"
#include "ai/PhysicsSimulationScene.h"
#include "course/CourseDefinition.h"
#include "course/RopeSpawn.h"
#include "movement/CollisionCheck.h"
#include "platform/nav/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// Only these types are checked. A trampoline or slide is not reported when nothing reaches it,
// though its flights still count as runs for other gadgets and for coins.
bool IsGadget(const std::string& type) {
    static const char* const kGadgets[] = {"Swing",        "Zipline", "LadderPlatform",
                                           "PolePlatform", "Rope",    "AirBootsPlatform"};
    return std::find(std::begin(kGadgets), std::end(kGadgets), type) != std::end(kGadgets);
}

// Depth is left out, so a point beside the run in z counts as on it.
float SegmentDistance(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 ab = glm::vec2(b - a);
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0 ? std::clamp(glm::dot(glm::vec2(p - a), ab) / lengthSquared, 0.0f, 1.0f) : 0;
    return glm::distance(glm::vec2(p), glm::vec2(a) + ab * t);
}

float PolylineDistance(const glm::vec3& p, const std::vector<glm::vec3>& line) {
    // A single point has no segment for the loop and is measured directly. An empty line keeps the
    // huge value and so is never near.
    float best = line.size() == 1 ? glm::distance(glm::vec2(p), glm::vec2(line.front())) : 1e9f;
    for (std::size_t i = 1; i < line.size(); ++i) best = std::min(best, SegmentDistance(p, line[i - 1], line[i]));
    return best;
}

// A rope is grabbed anywhere along its chain, which hangs below its anchor box: the chain's points every quarter
// unit, against the whole line.
float RopeChainDistance(const platform::Scene& scene, const CourseElement& rope, const std::vector<glm::vec3>& line) {
    const platform::GameObject* object = scene.Find(rope.label);
    const RopeSpawn* spawn = object ? object->GetComponentInChildren<RopeSpawn>() : nullptr;
    float best = 1e9f;
    if (!spawn || line.empty()) return best;
    const glm::vec3 top = spawn->GetStartPosition(), chain = spawn->GetFinishPosition() - top;
    // A chain of 5 units gives 5 / 0.25 + 1 = 21 steps, each a little under a quarter unit. The
    // added 1 also keeps the division below from being by zero when the chain has no length.
    const int points = static_cast<int>(glm::length(chain) / 0.25f) + 1;
    for (int i = 0; i <= points; ++i)
        best = std::min(best, PolylineDistance(top + chain * (static_cast<float>(i) / points), line));
    return best;
}

// Starts at 0, so a path that only falls has no rise, and an empty one gives 0 without its first
// point being read.
float Rise(const std::vector<glm::vec3>& points) {
    float rise = 0;
    for (const glm::vec3& p : points) rise = std::max(rise, p.y - points.front().y);
    return rise;
}

// A jump and a double jump from the start, on the copy: how high a racer rises from wherever it stands.
float JumpRise(PhysicsSimulationScene& copy, const CourseDefinition& course) {
    PhysicsSimulation& simulation = copy.simulation();
    // The flights simulated before can leave the test player elsewhere, so it is put back at the
    // start and onto the ground.
    simulation.testPlayer->SetPlayerPosition(course.startPosition);
    simulation.testPlayer->transform()->SetPosition(course.startPosition);
    simulation.SnapGround();
    simulation.JumpSimulation();
    if (simulation.movePoints.empty()) return 0;
    const float jump = Rise(simulation.movePoints);
    // The same range as for the plotted double jumps, so the rise measured here matches the
    // flights in the runs.
    simulation.doubleJumpRange = FlightPaths::DoubleJumpRange;
    simulation.DoubleJump();
    return std::max(jump, Rise(simulation.movePoints));
}

}  // namespace

PathReach::PathReach(PhysicsSimulationScene& copy, const CourseDefinition& course, const platform::NavMesh& mesh,
                     const std::vector<glm::vec3>& groundWay)
    : _copy(copy), _course(course), _mesh(mesh), _runs(FlightPaths::Simulate(copy, course)) {
    _jumpRise = JumpRise(copy, course);
    // The way's corners lie on the ground; racers' centres run half a racer higher.
    FlightPath way{"ground", "the way", groundWay};
    // Without this a corner at y = 2 would be compared at ground level, while the simulated runs
    // hold centres; it becomes 2.9.
    for (glm::vec3& corner : way.points) corner.y += BodyReach;
    _runs.push_back(way);
}

void PathReach::Check(std::vector<CourseProblem>& problems) const {
    for (const CourseElement& element : _course.elements) {
        if (!IsGadget(element.type) || Reached(element)) continue;
        problems.push_back({element.label, fmt::format("no simulated run or ground way reaches it (at x = {:.1f}, "
                                                       "y = {:.1f})",
                                                       element.box.position.x, element.box.position.y)});
    }
    CheckCoins(_course.normalGoldPath, "normal", problems);
    CheckCoins(_course.bonusGoldPath, "bonus", problems);
}

bool PathReach::Reached(const CourseElement& gadget) const {
    const CourseOutline outline(gadget.box);
    // A gadget's own ride does not bring a racer to it.
    return std::any_of(_runs.begin(), _runs.end(), [&](const FlightPath& run) {
        // The label rules out all runs of the gadget, its jump path as well as its ride; otherwise
        // each gadget with a path of its own could vouch for itself.
        if (run.element == gadget.label) return false;
        return outline.DistanceTo(run.points) <= BodyReach ||
               (gadget.type == "Rope" && RopeChainDistance(_copy.scene(), gadget, run.points) <= BodyReach);
    });
}

bool PathReach::Passed(const glm::vec3& coin) const {
    if (std::any_of(_runs.begin(), _runs.end(),
                    [&](const FlightPath& run) { return PolylineDistance(coin, run.points) <= CoinReach; }))
        return true;
    // Ground under the coin, from a coin's reach above its floor down to the highest jump's.
    const float depth = CoinReach + BodyReach + _jumpRise;
    // With a jump rise of 2 the depth is 1.5 + 0.9 + 2 = 4.4. The centre then lies 1.45 under the
    // coin and the half height is 2.95, so the search runs from 1.5 above the coin to 4.4 below
    // it.
    const glm::vec3 centre = coin - glm::vec3(0, (depth - CoinReach) / 2, 0);
    const auto floor = _mesh.SamplePosition(centre, {CoinReach, (depth + CoinReach) / 2, CourseCheck::SampleExtents.z});
    if (!floor) return false;
    const platform::NavPath way = _mesh.FindPath(_course.startPosition, *floor, CourseCheck::SampleExtents);
    // Ground that a path only leads towards is not enough: it must join up with the start.
    return way.status == platform::NavPathStatus::Complete;
}

// One line per coin path: its first coin that no racer passes.
void PathReach::CheckCoins(const std::vector<CourseCoinPath>& paths, const char* layout,
                           std::vector<CourseProblem>& problems) const {
    // The index counts from 0 within its own layout, so a normal and a bonus path can share a
    // number and the layout's name tells them apart.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        for (const glm::vec3& coin : CoinsAlong(paths[i])) {
            if (Passed(coin)) continue;
            problems.push_back({fmt::format("{} coin path {}", layout, i),
                                fmt::format("a coin at x = {:.1f}, y = {:.1f} lies more than {:.1f} units off every "
                                            "simulated run and too high over any ground a racer reaches",
                                            coin.x, coin.y, CoinReach)});
            break;
        }
    }
}

}  // namespace hopline
