#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace hopline::platform {

class Collider;
class CollisionMatrix;

// The physics settings and queries of the current scene's world (the PhysicsWorld system of
// Scene::Current()), which owns them. Without a world the queries find nothing, Simulate does nothing and the
// settings read as their defaults; changing a setting makes the world. Every new scene starts from the defaults.
//
// Queries see the world as it is at the call: poses that game code wrote to Transforms since the last step
// are taken in first. A ray or box that starts inside a collider does not report that collider.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // (0, -9.81, 0) by default; acts on bodies with useGravity().
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);

    // On by default: the world steps once per fixed step of the frame loop, after every FixedUpdate.
    // The movement simulation tool switches it off and steps by hand with Simulate.
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);
    // One step of `deltaTime` seconds of the whole world, with its contact call-backs (no FixedUpdate).
    static void Simulate(float deltaTime);

    // The collision matrix: bodies on two ignoring layers pass through each other and raise no contact or
    // trigger call-backs. By default every pair of layers collides except Racer with Racer.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static const CollisionMatrix& collisionMatrix();

    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers; true by default.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The nearest collider on `layerMask` along the ray within `maxDistance`. Boxes are met exactly, so rays of
    // any length along one line agree on a box; other shapes are met within the engine's tolerance.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a box of `halfExtents` (a zero extent is fine: (0, 0.4 h, 0) sweeps a vertical segment),
    // turned by `orientation`, from `center` along `direction`; the nearest collider it touches.
    static bool BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                        RaycastHit& hit, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                        float maxDistance = Infinity, int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider on `layerMask` that overlaps (or touches) the capsule whose cap centres are `point0`
    // and `point1`, each once, in the order the engine finds them (moving bodies before static geometry).
    static std::vector<Collider*> OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                                 int layerMask = LayerMask::AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace hopline::platform
