#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/ContactTracker.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {

PhysicsWorld::PhysicsWorld(Scene*) {}
PhysicsWorld::~PhysicsWorld() = default;
PhysicsWorld* PhysicsWorld::Of(const Scene* scene) { return scene ? scene->GetSystem<PhysicsWorld>() : nullptr; }
void PhysicsWorld::FixedStep(float) {}
void PhysicsWorld::Step(float) {}
void PhysicsWorld::SyncTransforms() {}

}  // namespace hopline::platform
