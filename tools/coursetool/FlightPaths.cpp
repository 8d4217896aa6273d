#include "FlightPaths.h"

#include <utility>

#include "CourseOutline.h"
#include "ai/PhysicsSimulation.h"
#include "ai/PhysicsSimulationScene.h"
#include "course/AirBootsPlatform.h"
#include "course/CourseDefinition.h"
#include "course/LadderPlatform.h"
#include "course/PolePlatform.h"
#include "course/Rope.h"
#include "course/RopeSpawn.h"
#include "course/SlidePlatform.h"
#include "course/Swing.h"
#include "course/SwingRotate.h"
#include "course/Trampoline.h"
#include "course/TriggerInfo.h"
#include "course/Zipline.h"
#include "movement/CollisionCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// How far below its cable a zipline carries a racer's centre.
constexpr float kZiplineHang = 1.3f;
// How high over its pad's top a pair of air boots holds a racer's centre.
constexpr float kAirBootsHover = 1.2f;

void PlaceTestPlayer(PhysicsSimulation& simulation, const glm::vec3& position) {
    simulation.testPlayer->SetPlayerPosition(position);
    simulation.testPlayer->transform()->SetPosition(position);
    simulation.SnapGround();
}

// A computer racer jumps as it enters a volume: on the ground below the volume's near edge. A volume that sends
// racers up a wall also gets the climbs: the jump-and-climb, and the bounce from wall to wall.
void AddJumps(PhysicsSimulationScene& copy, const CourseAITrigger& trigger, float direction,
              std::vector<FlightPath>& flights) {
    PhysicsSimulation& simulation = copy.simulation();
    const CourseBox& box = trigger.box;
    const glm::vec3 edge = box.position + glm::vec3(-direction * box.size.x / 2, box.size.y / 2, 0);
    PlaceTestPlayer(simulation, edge);
    simulation.JumpSimulation();
    flights.push_back({"jump", trigger.label, simulation.movePoints});
    const platform::GameObject* volume = copy.scene().Find(trigger.label);
    const TriggerInfo* info = volume ? volume->GetComponent<TriggerInfo>() : nullptr;
    if (!info) return;
    if (info->isDoubleJump) {
        simulation.doubleJumpRange = FlightPaths::DoubleJumpRange;
        simulation.DoubleJump();
        flights.push_back({"double jump", trigger.label, simulation.movePoints});
    }
    if (!info->isClimbingUp) return;
    simulation.JumpAndClimbSimulation();
    flights.push_back({"jump and climb", trigger.label, simulation.movePoints});
    simulation.ClimbWall();
    flights.push_back({"climb wall", trigger.label, simulation.movePoints});
    PlaceTestPlayer(simulation, edge);
}

// A slide the course gives no entry points enters at its upper end: the tool marks both ends of its top on the
// private copy, where its speed does not depend on them.
void MarkSlideEnds(platform::Scene& scene, SlidePlatform& slide, const CourseBox& box) {
    if (slide.distanceStartTransform && slide.distanceFinishTransform) return;
    const auto corners = CourseOutline(box).corners();
    // The top face's two corners, the upper one first.
    glm::vec2 a = corners[2], b = corners[3];
    if (b.y > a.y) std::swap(a, b);
    const glm::vec3 along = glm::vec3(b - a, 0) * 0.1f;
    auto mark = [&](const char* name, const glm::vec3& at) {
        platform::GameObject* marker = scene.CreateGameObject(name);
        marker->transform()->SetPosition(at);
        return marker;
    };
    slide.distanceStartTransform = mark("Slide Start", glm::vec3(a, 0) + along);
    slide.distanceFinishTransform = mark("Slide Finish", glm::vec3(b, 0) - along);
    slide.enterRange = 0;
}

// The line a racer rides along a gadget: under a zipline's cable, up a ladder, down a rope's chain.
void AddRide(const platform::GameObject& object, const CourseElement& element, std::vector<FlightPath>& flights) {
    auto line = [&](const platform::GameObject* from, const platform::GameObject* to, float below) {
        if (!from || !to) return;
        const glm::vec3 down(0, -below, 0);
        flights.push_back(
            {"ride", element.label, {from->transform()->position() + down, to->transform()->position() + down}});
    };
    if (const auto* zipline = object.GetComponent<Zipline>())
        line(zipline->startPosition.Get(), zipline->finishPosition.Get(), kZiplineHang);
    else if (const auto* ladder = object.GetComponent<LadderPlatform>())
        line(ladder->startPosition.Get(), ladder->finishPosition.Get(), 0);
    else if (const auto* spawn = object.GetComponentInChildren<RopeSpawn>())
        flights.push_back({"ride", element.label, {spawn->GetStartPosition(), spawn->GetFinishPosition()}});
}

// Each gadget's own path operation, as an author would press it, on the private copy.
void AddGadgetPaths(PhysicsSimulationScene& copy, const CourseElement& element, std::vector<FlightPath>& flights) {
    platform::GameObject* object = copy.scene().Find(element.label);
    if (!object) return;
    AddRide(*object, element, flights);
    if (auto* trampoline = object->GetComponent<Trampoline>()) {
        trampoline->CalculatePaths();
        for (const auto& path : trampoline->paths) flights.push_back({"trampoline", element.label, path});
    } else if (auto* slide = object->GetComponent<SlidePlatform>()) {
        MarkSlideEnds(copy.scene(), *slide, element.box);
        slide->CalculateJumpPath();
        flights.push_back({"slide", element.label, slide->jumpPath});
    } else if (auto* rope = object->GetComponentInChildren<Rope>()) {
        rope->CalculateJumpPath();
        flights.push_back({"rope", element.label, rope->jumpPath});
    } else if (auto* pole = object->GetComponent<PolePlatform>()) {
        pole->CalculateJumpPath();
        flights.push_back({"pole", element.label, pole->jumpPath});
    } else if (auto* pad = object->GetComponent<AirBootsPlatform>()) {
        // The pad lifts the racer to its hover height over the pad's top; the racer jumps off from there.
        const glm::vec3 top = element.box.position + glm::vec3(0, element.box.size.y / 2, 0);
        const glm::vec3 hover = top + glm::vec3(0, kAirBootsHover, 0);
        std::vector<glm::vec3> path{top, hover};
        const std::vector<glm::vec3> jump = copy.simulation().AirBootsSimulation(hover, *pad);
        path.insert(path.end(), jump.begin(), jump.end());
        copy.simulation().ResetPlayer();
        flights.push_back({"air boots", element.label, path});
    } else if (auto* bar = object->GetComponent<Swing>()) {
        auto* rotator = bar->GetComponentInParent<SwingRotate>();
        if (!rotator) return;
        rotator->CalculateJumpPath();
        flights.push_back({"swing", element.label, rotator->jumpPath});
    }
}

}  // namespace

std::vector<FlightPath> FlightPaths::Simulate(const CourseDefinition& course) {
    PhysicsSimulationScene copy(course);
    return Simulate(copy, course);
}

std::vector<FlightPath> FlightPaths::Simulate(PhysicsSimulationScene& copy, const CourseDefinition& course) {
    const float direction = course.startDirection.x >= 0 ? 1.0f : -1.0f;
    std::vector<FlightPath> flights;
    for (const CourseAITrigger& trigger : course.aiTriggers) AddJumps(copy, trigger, direction, flights);
    for (const CourseElement& element : course.elements) AddGadgetPaths(copy, element, flights);
    return flights;
}

}  // namespace hopline
