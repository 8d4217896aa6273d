#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/scene/Component.h"

class btRigidBody;
class btCompoundShape;

namespace hopline::platform {

class Collider;
class PhysicsWorld;

// A body moved by the physics world. Add it next to the object's colliders (or above them: colliders on
// child objects join the body of their nearest parent with one); the world then writes the body's pose into
// the Transform after every step, and a pose written to the Transform by game code moves the body.
//
// Usage for the course plane: racers use FreezeRotation | FreezePositionZ, SetUseGravity(false) (the
// controller adds its own gravity as a force) and layer Layers::Racer; rope segments lock z and keep world
// gravity; a kinematic body is moved only by game code (MovePosition, or its Transform) and pushes dynamic
// bodies without being pushed. Velocities are world units per second; angular ones radians per second.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float mass);
    // Linear drag: each step velocity *= max(0, 1 - drag × step delta).
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    CollisionDetectionMode collisionDetectionMode() const { return _detectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // The body's velocity now; forces added since the last step are not in it yet.
    glm::vec3 velocity() const;
    // Replaces the velocity at once (locked axes stay still); pending forces still act at the next step.
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    // Queues a push for the next step (see ForceMode). Several calls between two steps add up.
    // A kinematic body ignores forces.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // The body's pose (its Transform's world pose). Set* teleport at once, keeping the velocity.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    // Moves the body to the pose during the next step: a kinematic body travels there with the velocity that
    // takes (so it carries and pushes what it meets), a dynamic one is put there at the start of the step.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // A body at rest for a while falls asleep (no motion, no contact updates) until something touches it,
    // a force or velocity is given to it, or WakeUp is called.
    void WakeUp();
    void Sleep();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class CharacterJoint;

    struct PendingPush {
        glm::vec3 force{0};           // newtons, applied over the step
        glm::vec3 velocityChange{0};  // applied at the step's start
    };

    void ApplyLocks();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    CollisionDetectionMode _detectionMode = CollisionDetectionMode::Discrete;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;

    // Engine side, owned while the body is in a world.
    PhysicsWorld* _world = nullptr;
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btCompoundShape> _compound;
    std::vector<Collider*> _solidColliders;    // the compound's children, in child order
    std::vector<Collider*> _triggerColliders;  // triggers riding along with the body
    std::uint64_t _syncedStamp = 0;
    int _layer = 0;  // the object's layer when it went into the engine
    PendingPush _push;
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
    glm::vec3 _savedVelocity{0};  // velocity kept while the engine body does not exist
    glm::vec3 _savedAngularVelocity{0};
    glm::vec3 _lockedPosition{0};  // the pose locked axes are held at through a step
    glm::quat _lockedRotation{1, 0, 0, 0};
};

}  // namespace hopline::platform
