#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "platform/scene/Component.h"

class btCollisionShape;
class btCollisionObject;

namespace hopline::platform {

class PhysicsWorld;
class Rigidbody;

// The base of the shapes a scene object collides or triggers with. A collider follows its Transform
// (position, rotation and scale); without a Rigidbody on its object or a parent it is static course geometry.
// Disabling the component or deactivating the object takes it out of the world and ends its contacts.
//
// A trigger (SetIsTrigger(true)) stops nothing; it reports OnTriggerEnter / OnTriggerStay / OnTriggerExit to
// the components of both objects when it overlaps another collider and at least one of the two has a
// Rigidbody (kinematic bodies count, so a static volume sees a kinematic racer). From a query hit or a
// call-back reach the object with gameObject() and ask it GetComponent<T>().
//
// The solid colliders of one body collide as one shape on the layer of the body's object; queries and
// contact call-backs still tell them apart and see each collider's own layer. A collider finds its body
// when it is enabled or a body appears above it; re-parented under another body, it is disabled and
// enabled again to join that one.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // The centre of the shape in the object's local space (scaled with the object).
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    // Surface friction, 0 (ice) upwards; two touching surfaces multiply theirs. A body with several solid
    // colliders uses the lowest. Racers use 0 so that walls and floors never hold them back.
    float friction() const { return _friction; }
    void SetFriction(float friction);
    // 0 (no bounce) to 1 (keeps all its speed); two touching surfaces multiply theirs.
    float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);
    // The body this collider moves with: a Rigidbody on its object or the nearest parent, or null (static).
    Rigidbody* attachedRigidbody() const;
    // The order contacts are reported in: colliders made earlier come first.
    std::uint64_t creationId() const { return _creationId; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The engine shape for a world scale of the object; made again when the scale or a size changes.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& lossyScale) const = 0;
    // Subclasses call this after changing a size.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    glm::vec3 _center{0};
    float _friction = 0.6f;
    float _bounciness = 0;
    std::uint64_t _creationId;

    // Engine side, owned while the collider is in a world.
    PhysicsWorld* _world = nullptr;
    Rigidbody* _body = nullptr;  // the body it moves with, while in a world
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object;  // static colliders and triggers have their own
    glm::vec3 _shapeScale{0};
    std::uint64_t _syncedStamp = 0;
    int _layer = 0;  // the object's layer when it went into the engine
};

}  // namespace hopline::platform
