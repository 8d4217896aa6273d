/*
 * Answers physics queries and settings for the current scene. A query takes the world from
 * CurrentWorld, which syncs poses first, then builds a filter, runs one ray, sweep or contact test
 * in Bullet's types and converts the result back to glm. Settings are read through
 * CurrentSettings, which makes no world, and changed through SettingsToChange, which makes one
 * when a scene exists. Simulate steps a world only if there already is one.
 */
#include "platform/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NearestRay.h"
#include "platform/physics/NearestSweep.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryFilter.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {
namespace {

// Rays and sweeps of unlimited length reach this far past the bounds of everything in the world.
constexpr float kBeyondWorld = 10.0f;

// The world the queries look at, brought up to date with the poses game code wrote.
PhysicsWorld* CurrentWorld() {
    // May be null: a query makes no world, and its callers answer null with no hit or an empty
    // list.
    PhysicsWorld* world = PhysicsWorld::Of(Scene::Current());
    if (world) world->SyncTransforms();
    return world;
}

// The current world's settings; the defaults while the scene has no world yet.
const PhysicsSettings& CurrentSettings() {
    // Static, because callers receive a reference that must outlive this call.
    static const PhysicsSettings defaults;
    const PhysicsWorld* world = PhysicsWorld::Of(Scene::Current());
    return world ? world->settings() : defaults;
}

// The settings to change: the current scene's world, made now if need be, since a setting often comes
// before the first collider. Without a scene there is nothing to keep the change.
PhysicsSettings* SettingsToChange() {
    Scene* scene = Scene::Current();
    if (scene) return &PhysicsWorld::Ensure(scene).settings();
    Log::Warning("A physics setting was changed with no scene running; the change is dropped");
    return nullptr;
}

// How far a ray of `maxDistance` from `origin` needs to go to reach everything in the world.
float Reach(PhysicsWorld& world, const glm::vec3& origin, float maxDistance) {
    // A finite distance is used as it is. Otherwise the larger offset to the world's bounds is
    // taken on each axis, which covers any direction. From the origin with bounds (-20, -10, -60)
    // to (10, 30, 40), the corner is (20, 30, 60), its length 70 and the reach 80.
    if (maxDistance < Physics::Infinity) return maxDistance;
    btVector3 low, high;
    world.bullet().getBroadphase()->getBroadphaseAabb(low, high);
    const glm::vec3 corner = glm::max(glm::abs(ToGlm(low) - origin), glm::abs(ToGlm(high) - origin));
    return glm::length(corner) + kBeyondWorld;
}

// Collects the colliders a probe shape overlaps, each once, keeping those with a body apart from
// those without.
class Overlaps : public btCollisionWorld::ContactResultCallback {
public:
    Overlaps(const QueryFilter& filter, const btCollisionObject* probe) : _filter(filter), _probe(probe) {}

    // An early check on the whole object; the exact collider is known only once a contact point
    // arrives, and is then checked by Accepts.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.MayAccept(proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // The probe may come as either side of the pair, and the child index must be taken from
        // the same side as the other object.
        const bool probeFirst = wrap0->getCollisionObject() == _probe;
        const btCollisionObject* other = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        Collider* collider = PhysicsWorld::ColliderAt(other, probeFirst ? index1 : index0);
        // A positive distance is a gap, as the engine can report points of shapes that are merely
        // close. Exactly zero counts as overlapping.
        if (!_filter.Accepts(collider) || point.getDistance() > 0) return 0;
        // One collider can give several contact points, so it is looked up in both lists before
        // being added.
        if (std::find(moving.begin(), moving.end(), collider) != moving.end() ||
            std::find(fixed.begin(), fixed.end(), collider) != fixed.end())
            return 0;
        (collider->attachedRigidbody() ? moving : fixed).push_back(collider);
        return 0;
    }

    std::vector<Collider*> moving;
    std::vector<Collider*> fixed;

private:
    QueryFilter _filter;
    const btCollisionObject* _probe;
};

}  // namespace

glm::vec3 Physics::gravity() { return CurrentSettings().gravity; }

void Physics::SetGravity(const glm::vec3& gravity) {
    if (PhysicsSettings* settings = SettingsToChange()) settings->gravity = gravity;
}

bool Physics::autoSimulation() { return CurrentSettings().autoSimulation; }

void Physics::SetAutoSimulation(bool on) {
    if (PhysicsSettings* settings = SettingsToChange()) settings->autoSimulation = on;
}

void Physics::Simulate(float deltaTime) {
    if (PhysicsWorld* world = PhysicsWorld::Of(Scene::Current())) world->Step(deltaTime);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsSettings* settings = SettingsToChange()) settings->collisionMatrix.SetIgnore(a, b, ignore);
}

// A layer outside 0..31 reads as ignored, because Collides answers false for it.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !CurrentSettings().collisionMatrix.Collides(a, b); }
// The reference points into the current world's settings, or into the shared defaults before there
// is a world, so ask again after a scene change rather than keep it.
const CollisionMatrix& Physics::collisionMatrix() { return CurrentSettings().collisionMatrix; }
bool Physics::queriesHitTriggers() { return CurrentSettings().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsSettings* settings = SettingsToChange()) settings->queriesHitTriggers = hit;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = CurrentWorld();
    const float length = glm::length(direction);
    // The negated comparisons also turn away NaN, and a zero direction is stopped before the
    // division below.
    if (!world || !(length > 0) || !(maxDistance > 0)) return false;
    const glm::vec3 unit = direction / length;
    const float reach = Reach(*world, origin, maxDistance);
    NearestRay nearest(QueryFilter(*world, layerMask, triggers), ToBullet(origin), ToBullet(unit), reach);
    nearest.Cast(world->bullet());
    // On a miss the caller's hit is left untouched.
    if (!nearest.hitCollider) return false;
    hit.distance = nearest.distance;
    // Distance is in world units whatever the direction's length: direction (0, 0, 5) with a hit
    // at 3 gives origin + (0, 0, 3).
    hit.point = origin + unit * hit.distance;
    hit.normal = glm::normalize(ToGlm(nearest.normal));
    hit.collider = nearest.hitCollider;
    return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                      RaycastHit& hit, const glm::quat& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = CurrentWorld();
    const float length = glm::length(direction);
    if (!world || !(length > 0) || !(maxDistance > 0)) return false;
    const glm::vec3 unit = direction / length;
    const float reach = Reach(*world, center, maxDistance);
    // The engine cannot sweep a flat box; a zero extent becomes a sliver a tenth of a millimetre thick.
    btBoxShape box(ToBullet(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
    const btQuaternion turn = ToBullet(glm::normalize(orientation));
    NearestSweep nearest(QueryFilter(*world, layerMask, triggers), box, btTransform(turn, ToBullet(center)),
                         ToBullet(unit), reach);
    nearest.Cast(world->bullet());
    if (!nearest.hitCollider) return false;
    hit.distance = nearest.distance;
    // The point comes from the touch itself: center + unit * distance would be where the box's
    // centre stops, not where the surfaces meet.
    hit.point = ToGlm(nearest.point);
    hit.normal = glm::normalize(ToGlm(nearest.normal));
    hit.collider = nearest.hitCollider;
    return true;
}

std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                               int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = CurrentWorld();
    // A negative or NaN radius finds nothing; zero is allowed and raised to a sliver below.
    if (!world || !(radius >= 0)) return {};
    const glm::vec3 axis = point1 - point0;
    const float length = glm::length(axis);
    // Bullet's capsule height is the distance between the two cap centres, without the caps:
    // points 2 apart with radius 0.5 give height 2 and a full length of 3.
    btCapsuleShape capsule(std::max(radius, 1e-4f), length);
    // Bullet's capsule stands along Y, so it is turned onto the axis. Equal points have no axis to
    // normalise and leave a sphere, which needs no turn.
    const btQuaternion turn =
        length > 0 ? shortestArcQuat(btVector3(0, 1, 0), ToBullet(axis / length)) : btQuaternion::getIdentity();
    // The probe is never added to the world; it and its shape live on the stack and need to last
    // only through contactTest.
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(turn, ToBullet((point0 + point1) * 0.5f)));
    Overlaps found(QueryFilter(*world, layerMask, triggers), &probe);
    world->bullet().contactTest(&probe, found);
    // Colliders with a body come first in the result, then the fixed ones, each group in the order
    // found.
    found.moving.insert(found.moving.end(), found.fixed.begin(), found.fixed.end());
    return found.moving;
}

}  // namespace hopline::platform
