#include "FlightPaths.h"

#include "ai/PhysicsSimulation.h"
#include "ai/PhysicsSimulationScene.h"
#include "course/CourseDefinition.h"
#include "course/Trampoline.h"
#include "course/TriggerInfo.h"
#include "movement/CollisionCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// Where along the plain jump a volume's double jump is drawn: at the top of the rise, as the computer racers tap.
constexpr float kDoubleJumpRange = 0.35f;

void PlaceTestPlayer(PhysicsSimulation& simulation, const glm::vec3& position) {
    simulation.testPlayer->SetPlayerPosition(position);
    simulation.testPlayer->transform()->SetPosition(position);
    simulation.SnapGround();
}

// A computer racer jumps as it enters a volume: on the ground below the volume's near edge.
void AddJumps(PhysicsSimulationScene& copy, const CourseAITrigger& trigger, float direction,
              std::vector<FlightPath>& flights) {
    PhysicsSimulation& simulation = copy.simulation();
    const CourseBox& box = trigger.box;
    PlaceTestPlayer(simulation, box.position + glm::vec3(-direction * box.size.x / 2, box.size.y / 2, 0));
    simulation.JumpSimulation();
    flights.push_back({"jump", trigger.label, simulation.movePoints});
    const platform::GameObject* volume = copy.scene().Find(trigger.label);
    const TriggerInfo* info = volume ? volume->GetComponent<TriggerInfo>() : nullptr;
    if (!info || !info->isDoubleJump) return;
    simulation.doubleJumpRange = kDoubleJumpRange;
    simulation.DoubleJump();
    flights.push_back({"double jump", trigger.label, simulation.movePoints});
}

void AddThrows(PhysicsSimulationScene& copy, const CourseElement& element, std::vector<FlightPath>& flights) {
    const platform::GameObject* object = copy.scene().Find(element.label);
    const Trampoline* trampoline = object ? object->GetComponent<Trampoline>() : nullptr;
    if (!trampoline) return;
    const CourseBox& box = element.box;
    for (float across : {-0.5f, 0.0f, 0.5f}) {
        const glm::vec3 ground = box.position + glm::vec3(across * box.size.x, box.size.y / 2, 0);
        flights.push_back({"trampoline", element.label, copy.simulation().TrampolineSimulation(ground, *trampoline)});
        copy.simulation().ResetPlayer();
    }
}

}  // namespace

std::vector<FlightPath> FlightPaths::Simulate(const CourseDefinition& course) {
    PhysicsSimulationScene copy(course);
    const float direction = course.startDirection.x >= 0 ? 1.0f : -1.0f;
    std::vector<FlightPath> flights;
    for (const CourseAITrigger& trigger : course.aiTriggers) AddJumps(copy, trigger, direction, flights);
    for (const CourseElement& element : course.elements)
        if (element.type == "Trampoline") AddThrows(copy, element, flights);
    return flights;
}

}  // namespace hopline
