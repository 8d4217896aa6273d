#pragma once
#include <glm/glm.hpp>

namespace hopline::platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// The nearest hit of Physics::Raycast or Physics::BoxCast.
struct RaycastHit {
    glm::vec3 point{0};   // where the ray (or the swept box) touches the surface
    glm::vec3 normal{0};  // the surface normal there, unit length
    float distance = 0;   // along the direction from the origin (the box's travel for a box cast)
    Collider* collider = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// Whether a query reports trigger volumes: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace hopline::platform
