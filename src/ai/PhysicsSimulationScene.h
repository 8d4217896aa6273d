#pragma once
#include <memory>

namespace hopline::platform {
class Scene;
}

namespace hopline {

class Level;
class PhysicsSimulation;
struct CourseDefinition;

// A private copy of a course for the movement simulation: a scene of its own with the course built as a race
// builds it, an invisible test racer at the start and the simulation object. The simulation then steps this copy
// by hand, so a running race never sees it. There is one scene at a time, so no race may run while it lives.
class PhysicsSimulationScene {
public:
    explicit PhysicsSimulationScene(const CourseDefinition& course);
    ~PhysicsSimulationScene();
    PhysicsSimulationScene(const PhysicsSimulationScene&) = delete;
    PhysicsSimulationScene& operator=(const PhysicsSimulationScene&) = delete;

    PhysicsSimulation& simulation() const { return *_simulation; }
    Level& level() const { return *_level; }
    platform::Scene& scene() const { return *_scene; }

private:
    std::unique_ptr<platform::Scene> _scene;
    Level* _level = nullptr;
    PhysicsSimulation* _simulation = nullptr;
};

}  // namespace hopline
