#include "ai/PhysicsSimulationScene.h"

#include "ai/PhysicsSimulation.h"
#include "course/CourseBuilder.h"
#include "course/CourseDefinition.h"
#include "movement/CollisionCheck.h"
#include "movement/Controller.h"
#include "movement/RacerFactory.h"
#include "movement/RacerParts.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// The racers' fixed step: the simulation advances the world by it, as a race does.
constexpr float kFixedStep = 0.02f;

CollisionCheck* AddTestPlayer(platform::Scene& scene, const CourseDefinition& course) {
    RacerSetup setup;
    setup.name = "Test Player";
    setup.position = course.startPosition;
    Controller* racer = RacerFactory::Create(scene, setup);
    // On the ignore-raycast layer, so the probe's own overlap tests leave its capsule out.
    racer->gameObject()->SetLayer(platform::Layers::IgnoreRaycast);
    racer->moveDirection = course.startDirection.x >= 0 ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
    auto* probe = racer->gameObject()->AddComponent<CollisionCheck>();
    probe->control = racer;
    probe->coll = racer->parts->coll;
    probe->rigid = racer->GetRigidbody();
    probe->groundLayerMask = racer->groundLayerMask;
    return probe;
}

}  // namespace

PhysicsSimulationScene::PhysicsSimulationScene(const CourseDefinition& course)
    : _scene(std::make_unique<platform::Scene>()) {
    _scene->SetFixedDeltaTime(kFixedStep);
    platform::PhysicsWorld::Ensure(_scene.get());
    _level = CourseBuilder::Instantiate(course, *_scene);
    CollisionCheck* probe = AddTestPlayer(*_scene, course);
    _simulation = _scene->CreateGameObject("Physics Simulation")->AddComponent<PhysicsSimulation>();
    _simulation->testPlayer = probe;
    _simulation->startDirection =
        course.startDirection.x >= 0 ? PhysicsSimulation::Direction::right : PhysicsSimulation::Direction::left;
    // Two frames wake every element and settle the test racer; after that only the simulation steps the world.
    _scene->RunFrames(2);
    platform::Physics::SetAutoSimulation(false);
    probe->rigid->SetIsKinematic(false);
}

PhysicsSimulationScene::~PhysicsSimulationScene() = default;

}  // namespace hopline
