#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/SceneSystem.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;

namespace hopline::platform {

class CharacterJoint;
class Collider;
class ContactDispatcher;
class ContactTracker;
class Rigidbody;
class Scene;

// The physics world of one scene, on Bullet. The scene assembly adds it once:
//     scene.AddSystem<PhysicsWorld>();
// Colliders, bodies and joints that exist already are taken in then; later ones join as they are enabled.
// Every fixed step (after every FixedUpdate) it takes in the poses game code wrote, applies the forces
// queued since the last step, steps the world by exactly the fixed delta in one step (so the same inputs
// give the same motion), writes the bodies' poses back, and then delivers the contact call-backs.
class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene* scene = nullptr);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of `scene`, or null when it has none.
    static PhysicsWorld* Of(const Scene* scene);

    void FixedStep(float fixedDeltaTime) override;
    // One step by hand (Physics::Simulate): the same work as a fixed step, whatever autoSimulation says.
    void Step(float deltaTime);
    // Takes in the poses that game code wrote to Transforms since the world last looked.
    void SyncTransforms();

    btDiscreteDynamicsWorld& bullet() { return *_world; }
    std::size_t BodyCount() const { return _bodies.size(); }
    std::size_t ColliderCount() const { return _colliders.size(); }

private:
    friend class Rigidbody;
    friend class Collider;
    friend class CharacterJoint;

    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddJoint(CharacterJoint* joint);
    void RemoveJoint(CharacterJoint* joint);
    // Puts a collider into its body's compound shape or gives it an object of its own.
    void Bind(Collider* collider);
    void Unbind(Collider* collider);
    void RebindColliders(Rigidbody* body);
    void DropJointsOf(Rigidbody* body);
    void ApplyPushes(float deltaTime);
    void WriteBack();

    std::unique_ptr<btCollisionConfiguration> _configuration;
    std::unique_ptr<ContactDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btOverlapFilterCallback> _pairFilter;
    std::unique_ptr<btConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<ContactTracker> _contacts;

    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<CharacterJoint*> _joints;
    std::uint64_t _syncedStamp = 0;
    bool _structureDirty = false;
};

}  // namespace hopline::platform
