#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/PhysicsSettings.h"
#include "platform/scene/SceneSystem.h"

class btBroadphaseInterface;
struct btCollisionAlgorithmCreateFunc;
class btCollisionConfiguration;
class btCollisionObject;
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
class Transform;

// The physics world of one scene, on Bullet. It comes into being with the first collider, body or joint
// enabled in a scene (Ensure), so neither the game nor a test has to set it up. Adding it by hand
// (scene.AddSystem<PhysicsWorld>(&scene)) is only right before anything physical is enabled: a second world
// would leave the first one's colliders out of the queries.
// Every fixed step (after every FixedUpdate) it takes in the poses game code wrote, applies the forces
// queued since the last step, steps the world by exactly the fixed delta in one step (so the same inputs
// give the same motion), writes the bodies' poses back, and then delivers the contact call-backs.
// The world owns its settings (gravity, stepping, the layer matrix); Physics reads and writes them.
class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene* scene = nullptr);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of `scene`, or null when it has none.
    static PhysicsWorld* Of(const Scene* scene);
    // The world of `scene`, made now if it has none yet.
    static PhysicsWorld& Ensure(Scene* scene);

    PhysicsSettings& settings() { return _settings; }
    const PhysicsSettings& settings() const { return _settings; }

    void FixedStep(float fixedDeltaTime) override;
    // One step by hand: the same work as a fixed step, whatever autoSimulation says.
    void Step(float deltaTime);
    // Takes in the poses that game code wrote to Transforms since the world last looked.
    void SyncTransforms();

    btDiscreteDynamicsWorld& bullet() { return *_world; }
    std::size_t BodyCount() const { return _bodies.size(); }
    std::size_t ColliderCount() const { return _colliders.size(); }

    // The collider an engine object stands for; `childIndex` picks the part of a body's compound shape.
    static Collider* ColliderAt(const btCollisionObject* object, int childIndex);
    // The body an engine object moves with, or null for static geometry.
    static Rigidbody* BodyOf(const btCollisionObject* object);
    // Whether two engine objects may meet at all: not two static objects or two parts of one body, two
    // solids only when one of them is a dynamic body, and never on layers that ignore each other.
    bool MayMeet(const btCollisionObject* a, const btCollisionObject* b) const;
    // Whether two engine objects belong to two bodies joined with their collision off. The engine keeps such
    // bodies apart itself, but not the triggers they carry, which have objects of their own.
    static bool JoinedApart(const btCollisionObject* a, const btCollisionObject* b);
    // The layer rule alone, for two colliders.
    bool LayersMeet(const Collider* a, const Collider* b) const;

private:
    friend class Rigidbody;
    friend class Collider;
    friend class CharacterJoint;

    // This world's bodies and colliders on one transform, so a moved transform finds them without asking each of
    // its watchers what it is.
    struct Watched {
        std::vector<Rigidbody*> bodies;
        std::vector<Collider*> colliders;
    };
    template <typename Part>
    void Watch(Part* part, std::vector<Part*> Watched::*list);
    template <typename Part>
    void Unwatch(Part* part, std::vector<Part*> Watched::*list);

    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    // Builds the body's engine object again after a change of its colliders, mass or kind.
    void RebuildBody(Rigidbody* body);
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    // Takes the collider out of the engine and puts it back in as it is now set up.
    void RebindCollider(Collider* collider);
    void AddJoint(CharacterJoint* joint);
    void RemoveJoint(CharacterJoint* joint);
    // The body in this world on the collider's object or its nearest parent with one.
    Rigidbody* NearestBody(const Collider& collider) const;
    // Puts the collider into the engine: into its body's shape when solid, else as an object of its own.
    void Bind(Collider* collider);
    void Unbind(Collider* collider);
    void RebindCollidersOf(Rigidbody* body);
    void BuildJoints();
    void DropJoint(CharacterJoint* joint);
    void DropJointsOf(Rigidbody* body);
    // Syncs the bodies and colliders on a moved transform and under it.
    void SyncMoved(Transform* moved);
    void SyncBody(Rigidbody* body);
    void SyncCollider(Collider* collider);
    void PlaceOwnObject(Collider* collider);
    // Objects whose layer or layer matrix changed go back into the engine, which sorts out their pairs.
    void RefreshLayers();
    void ApplyPushes(float deltaTime);
    void WriteBack();

    PhysicsSettings _settings;
    std::unique_ptr<btCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> _capsuleBox;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> _boxCapsule;
    std::unique_ptr<ContactDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btOverlapFilterCallback> _pairFilter;
    std::unique_ptr<btConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<ContactTracker> _contacts;

    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<CharacterJoint*> _joints;
    std::unordered_map<const Transform*, Watched> _watched;
    Scene* _scene;
    std::vector<Transform*> _moved;  // kept for its storage
    std::uint64_t _matrixRevision = 0;
    std::uint64_t _layerRevision = ~std::uint64_t{0};
    bool _jointsDirty = false;
};

}  // namespace hopline::platform
