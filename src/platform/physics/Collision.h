#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace hopline::platform {

class Collider;
class GameObject;
class Rigidbody;

// One touching point of a solid contact, seen from the object that receives the call-back.
struct ContactPoint {
    glm::vec3 point{0};
    // Out of the other collider's surface, towards this one (up for a body resting on the ground).
    glm::vec3 normal{0};
    // Negative while the shapes interpenetrate.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter / Stay / Exit tell a component about the other side of a solid contact.
// The pointers are valid during the call-back only; keep a Ref<T> to hold on to an object.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody* rigidbody = nullptr;    // its body, or null for static geometry
    // The other body's velocity minus this one's at the contact.
    glm::vec3 relativeVelocity{0};
    // Empty on exit.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace hopline::platform
