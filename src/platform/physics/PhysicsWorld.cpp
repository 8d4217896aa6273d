/*
 * Runs a Bullet world beside a scene: poses written to Transforms go in, a step is simulated, and
 * the results go back out. A solid collider below a body becomes part of that body's shape, while
 * triggers and static geometry get engine objects of their own; user index and pointer lead from
 * an engine object back to its component. Step fixes the order: layers, moved Transforms and
 * joints, pushes, simulation, write-back, contacts. Change stamps on bodies and colliders tell
 * poses written by game code from poses this class has already handled. Changes to a body's solid
 * parts have to end in RebuildBody.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/CapsuleBoxAlgorithm.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {
namespace {

// What the user pointer of an engine object points at.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// Everything enters the engine with the same group and mask, so these tell no objects apart.
// Layers, triggers and kinematic bodies are sorted out by MayMeet through the pair filter.
constexpr int kGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kMask = btBroadphaseProxy::AllFilter;

// The user index has to be tested before the cast, since the user pointer may hold a Collider or a
// Rigidbody. Index and pointer are therefore set together wherever an engine object is made.
Collider* OwnCollider(const btCollisionObject* object) {
    return object->getUserIndex() == kColliderObject ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

// Answers for a body's own engine object even when that uses a lone shape instead of the compound.
// A trigger carried by a body gives null here; BodyOf finds its body.
Rigidbody* CompoundBody(const btCollisionObject* object) {
    return object->getUserIndex() == kBodyObject ? static_cast<Rigidbody*>(object->getUserPointer()) : nullptr;
}

// The pairs the broadphase keeps (the engine's swept tests for fast bodies ask it too).
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : _world(world) {}

    // The engine asks when two bounds start to overlap and then keeps the pair, so a later change
    // of layer or matrix has no effect on it until an object is put in again. RefreshLayers does
    // that.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        return a && b && _world.MayMeet(a, b);
    }

private:
    const PhysicsWorld& _world;
};

// Scale moves the centre but is not part of the pose, because the shape is already made at that
// scale. With centre (0, 1, 0), scale 2 and an unturned Transform at (5, 0, 0), the shape sits at
// (5, 2, 0).
btTransform ColliderPose(const Collider& collider) {
    const Transform& t = *collider.transform();
    const glm::quat rotation = t.rotation();
    return ToBullet(t.position() + rotation * (collider.center() * t.lossyScale()), rotation);
}

// Bullet turns a body about the origin of this pose, so the Transform's position is also the
// centre of mass, wherever the colliders lie.
btTransform BodyPose(const Rigidbody& body) {
    const Transform& t = *body.transform();
    return ToBullet(t.position(), t.rotation());
}

// A box inertia over everything the body carries, triggers included: a rope segment that only has a
// trigger still needs to turn about its joint.
btVector3 Inertia(float mass, const btVector3& size) {
    // Solid box formula about the centre: a mass of 12 and a size of (1, 2, 3) give (4 + 9, 1 + 9,
    // 1 + 4) * 1 = (13, 10, 5).
    const float x2 = size.x() * size.x(), y2 = size.y() * size.y(), z2 = size.z() * size.z();
    return btVector3(y2 + z2, x2 + z2, x2 + y2) * (mass / 12.0f);
}

// A quaternion and its negative are the same turn, hence the absolute value of w. The limits let
// through an offset of about 1e-6 units and a turn of about 0.16 degrees.
bool IsIdentity(const btTransform& pose) {
    return pose.getOrigin().length2() < 1e-12f && std::abs(pose.getRotation().getW()) > 1 - 1e-6f;
}

// The engine keeps contact records and pair tests in pools made up front with every world; a race needs a few
// dozen of each, and one that needs more takes them from the heap, so smaller pools only make a world cheaper to make.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// The matrix revision starts equal to that of the fresh settings, so the first step does not take
// the defaults for a change and rebuild bodies for nothing. A null scene stands for the current
// one.
PhysicsWorld::PhysicsWorld(Scene* scene)
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      _capsuleBox(std::make_unique<CapsuleBoxAlgorithm::CreateFunc>(false)),
      _boxCapsule(std::make_unique<CapsuleBoxAlgorithm::CreateFunc>(true)),
      _dispatcher(std::make_unique<ContactDispatcher>(_configuration.get(), *this)),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _pairFilter(std::make_unique<PairFilter>(*this)),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _contacts(std::make_unique<ContactTracker>(*this)),
      _scene(scene ? scene : Scene::Current()),
      _matrixRevision(_settings.collisionMatrix.revision()) {
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_pairFilter.get());
    // A racer standing on a block is most of the engine's work; this pair has a closed form.
    _dispatcher->registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, _capsuleBox.get());
    // The dispatcher looks a pair up by its two shape types in order, so capsule-box and
    // box-capsule each need an entry.
    _dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, _boxCapsule.get());
    // The engine world keeps plain pointers to these four parts and does not own them, so they
    // have to outlive it.
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    // Each body gets its own gravity (useGravity), so the world's stays zero.
    _world->setGravity(btVector3(0, 0, 0));
    // Static geometry is placed by hand when it moves; only awake bodies need new bounds every step.
    _world->setForceUpdateAllAabbs(false);
}

// Joints go first because their constraints refer to engine bodies. The components may live on, so
// each is left without world or engine object, ready to be added to another world. Nothing is
// rebound or rebuilt on the way, as the whole world is going.
PhysicsWorld::~PhysicsWorld() {
    for (CharacterJoint* joint : _joints) {
        DropJoint(joint);
        joint->_world = nullptr;
    }
    for (Collider* collider : _colliders) {
        if (collider->_object) _world->removeCollisionObject(collider->_object.get());
        collider->_object.reset();
        collider->_body = nullptr;
        collider->_world = nullptr;
        collider->transform()->RemoveWatcher(collider);
    }
    for (Rigidbody* body : _bodies) {
        body->transform()->RemoveWatcher(body);
        _world->removeRigidBody(body->_body.get());
        body->_savedVelocity = ToGlm(body->_body->getLinearVelocity());
        body->_body.reset();
        body->_compound.reset();
        body->_solidColliders.clear();
        body->_triggerColliders.clear();
        body->_world = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Of(const Scene* scene) { return scene ? scene->GetSystem<PhysicsWorld>() : nullptr; }

// Unlike Of, this needs a real scene, as the world is added to it when there is none yet.
PhysicsWorld& PhysicsWorld::Ensure(Scene* scene) {
    if (PhysicsWorld* world = Of(scene)) return *world;
    return scene->AddSystem<PhysicsWorld>(scene);
}

// ---- rules ----

Collider* PhysicsWorld::ColliderAt(const btCollisionObject* object, int childIndex) {
    // An object of its own stands for one collider, so the child index does not matter for it.
    if (Collider* own = OwnCollider(object)) return own;
    Rigidbody* body = CompoundBody(object);
    if (!body) return nullptr;
    // With a lone shape in use there are no compound children to index, and the sole solid
    // collider is the answer.
    if (body->_body->getCollisionShape() != body->_compound.get())
        return body->_solidColliders.size() == 1 ? body->_solidColliders.front() : nullptr;
    // Child indexes match positions in _solidColliders because RebuildBody adds the children in
    // that order. The two agree again only after the rebuild that follows a change to the list.
    if (childIndex < 0 || childIndex >= static_cast<int>(body->_solidColliders.size())) return nullptr;
    return body->_solidColliders[childIndex];
}

// Null means static geometry. A trigger carried by a body counts as part of that body, which keeps
// it from meeting the body's own solid parts.
Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* object) {
    if (Collider* own = OwnCollider(object)) return own->_body;
    return CompoundBody(object);
}

bool PhysicsWorld::MayMeet(const btCollisionObject* a, const btCollisionObject* b) const {
    Rigidbody* bodyA = BodyOf(a);
    Rigidbody* bodyB = BodyOf(b);
    if (bodyA == bodyB) return false;  // two static objects, or two parts of one body
    // A body without solid colliders has an empty shape and can touch nothing itself; its triggers
    // are separate objects and still take part.
    Rigidbody* compoundA = CompoundBody(a);
    Rigidbody* compoundB = CompoundBody(b);
    if ((compoundA && compoundA->_solidColliders.empty()) || (compoundB && compoundB->_solidColliders.empty()))
        return false;
    Collider* ownA = OwnCollider(a);
    Collider* ownB = OwnCollider(b);
    // A trigger needs no moving partner, so a kinematic body can enter a static trigger. Two
    // kinematic solids, or a kinematic and a static one, are refused by the next test.
    const bool trigger = (ownA && ownA->isTrigger()) || (ownB && ownB->isTrigger());
    // Two solids: something has to be able to move in answer.
    if (!trigger && !(bodyA && !bodyA->isKinematic()) && !(bodyB && !bodyB->isKinematic())) return false;
    // An object without a collider of its own is a body, so one of the two pointers is set. These
    // are the layers noted at the last bind, rebuild or refresh, not the live ones, so a new layer
    // counts once RefreshLayers has run.
    const int layerA = ownA ? ownA->_layer : compoundA->_layer;
    const int layerB = ownB ? ownB->_layer : compoundB->_layer;
    return _settings.collisionMatrix.Collides(layerA, layerB);
}

// Looks at the bodies, not at the objects passed in, so that triggers carried by jointed bodies
// are covered too. The engine's answer comes from the flag BuildJoints passes to addConstraint.
bool PhysicsWorld::JoinedApart(const btCollisionObject* a, const btCollisionObject* b) {
    Rigidbody* bodyA = BodyOf(a);
    Rigidbody* bodyB = BodyOf(b);
    return bodyA && bodyB && bodyA != bodyB && !bodyA->_body->checkCollideWith(bodyB->_body.get());
}

// Reads the layers the game objects have now, where MayMeet uses the noted copies.
bool PhysicsWorld::LayersMeet(const Collider* a, const Collider* b) const {
    return _settings.collisionMatrix.Collides(a->gameObject()->layer(), b->gameObject()->layer());
}

// ---- watching ----

template <typename Part>
void PhysicsWorld::Watch(Part* part, std::vector<Part*> Watched::*list) {
    part->transform()->AddWatcher(part);
    (_watched[part->transform()].*list).push_back(part);
}

template <typename Part>
void PhysicsWorld::Unwatch(Part* part, std::vector<Part*> Watched::*list) {
    part->transform()->RemoveWatcher(part);
    const auto at = _watched.find(part->transform());
    if (at == _watched.end()) return;
    std::erase(at->second.*list, part);
    // An entry stays while either list has a part in it. Dropping it with the last one keeps the
    // map from holding pointers to Transforms that may be destroyed later.
    if (at->second.bodies.empty() && at->second.colliders.empty()) _watched.erase(at);
}

// ---- bodies ----

void PhysicsWorld::AddBody(Rigidbody* body) {
    if (body->_world) return;
    // Set before the colliders are rebound, because NearestBody passes over bodies that are not in
    // this world.
    body->_world = this;
    _bodies.push_back(body);
    Watch(body, &Watched::bodies);
    btRigidBody::btRigidBodyConstructionInfo info(body->_mass, nullptr, nullptr);
    body->_body = std::make_unique<btRigidBody>(info);
    body->_body->setUserIndex(kBodyObject);
    body->_body->setUserPointer(body);
    body->_body->setLinearVelocity(ToBullet(body->_savedVelocity));
    body->_body->setAngularVelocity(ToBullet(body->_savedAngularVelocity));
    RebindCollidersOf(body);
    // Comes after the rebinding so that the shape includes the colliders just taken over. This is
    // also where the body first enters the engine world, even if it has no colliders.
    RebuildBody(body);
    _jointsDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    if (body->_world != this) return;
    // The constraints refer to the engine body, so they go before it does. Their joints stay
    // listed and dirty, and are built again if the body returns.
    DropJointsOf(body);
    btRigidBody* engineBody = body->_body.get();
    _world->removeRigidBody(engineBody);
    body->_savedVelocity = ToGlm(engineBody->getLinearVelocity());
    body->_savedAngularVelocity = ToGlm(engineBody->getAngularVelocity());
    body->_world = nullptr;
    Unwatch(body, &Watched::bodies);
    // Its colliders stay in the world, as static geometry or with a body further up.
    std::vector<Collider*> carried = body->_solidColliders;
    // Works on a copy, since Unbind erases from the body's own lists. As _world is already null,
    // Bind now looks past this body to one further up or finds none.
    carried.insert(carried.end(), body->_triggerColliders.begin(), body->_triggerColliders.end());
    std::vector<Rigidbody*> touched;
    for (Collider* collider : carried) {
        Unbind(collider);
        Bind(collider);
        // A body without an own object marks a solid part, here and elsewhere. The body that
        // gained it may be listed several times, which only repeats its rebuild.
        if (collider->_body && !collider->_object) touched.push_back(collider->_body);
    }
    body->_body.reset();
    body->_compound.reset();
    std::erase(_bodies, body);
    for (Rigidbody* other : touched) RebuildBody(other);
}

// Takes over colliders for which this body has become the nearest one. If a car body carries a
// wheel's collider and the wheel then gets a body, the collider moves to the wheel and the car is
// rebuilt without it. The caller rebuilds the new body itself.
void PhysicsWorld::RebindCollidersOf(Rigidbody* body) {
    std::vector<Rigidbody*> touched;
    for (Collider* collider : _colliders) {
        if (collider->_body == body || NearestBody(*collider) != body) continue;
        Rigidbody* previous = collider->_body;
        const bool wasSolid = previous && !collider->_object;
        Unbind(collider);
        Bind(collider);
        if (wasSolid) touched.push_back(previous);
    }
    for (Rigidbody* other : touched) RebuildBody(other);
}

void PhysicsWorld::RebuildBody(Rigidbody* body) {
    btRigidBody* engineBody = body->_body.get();
    // Leaving the engine world drops the body's pairs, and adding it again at the end has them
    // judged afresh by MayMeet. The btRigidBody itself is kept, so joints that refer to it stay
    // valid.
    if (engineBody->isInWorld()) _world->removeRigidBody(engineBody);

    // Sorting by creation makes the child order independent of the order in which colliders were
    // bound.
    std::sort(body->_solidColliders.begin(), body->_solidColliders.end(),
              [](const Collider* a, const Collider* b) { return a->creationId() < b->creationId(); });
    const btTransform pose = BodyPose(*body);
    const btTransform toBody = pose.inverse();
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body->_solidColliders.size()));
    // The lowest friction and the highest bounciness win: parts with 0.4 and 0.8 friction and 0
    // and 0.3 bounciness give 0.4 and 0.3. The huge start value only has to be above any real
    // friction.
    float friction = body->_solidColliders.empty() ? 0.6f : 1e9f;
    float bounciness = 0;
    for (Collider* collider : body->_solidColliders) {
        compound->addChildShape(toBody * ColliderPose(*collider), collider->_shape.get());
        friction = std::min(friction, collider->friction());
        bounciness = std::max(bounciness, collider->bounciness());
    }
    body->_compound = std::move(compound);
    // A lone shape centred on the body is used as it is: the engine's sweep against tunnelling (continuous
    // detection) works on single convex shapes only.
    const bool lone = body->_solidColliders.size() == 1 && IsIdentity(body->_compound->getChildTransform(0));
    // The compound is kept even when it is not used: comparing the current shape with it is how
    // ColliderAt and SyncCollider tell which case they have.
    engineBody->setCollisionShape(lone ? body->_solidColliders.front()->_shape.get() : body->_compound.get());
    body->_layer = body->gameObject()->layer();

    // Mass spread over the bounds of every shape the body carries.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    auto extend = [&](Collider* collider) {
        btVector3 a, b;
        collider->_shape->getAabb(toBody * ColliderPose(*collider), a, b);
        low.setMin(a);
        high.setMax(b);
    };
    std::for_each(body->_solidColliders.begin(), body->_solidColliders.end(), extend);
    std::for_each(body->_triggerColliders.begin(), body->_triggerColliders.end(), extend);
    // With no shapes at all the bounds are still inverted, low above high, and a unit cube stands
    // in so that the inertia is not zero.
    const btVector3 size = low.x() <= high.x() ? high - low : btVector3(1, 1, 1);

    int flags = engineBody->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body->_isKinematic) {
        engineBody->setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        engineBody->setLinearVelocity(btVector3(0, 0, 0));
        engineBody->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        engineBody->setMassProps(body->_mass, Inertia(body->_mass, size));
    }
    // Has to follow setMassProps, which marks a massless body as static. The flags worked out
    // earlier replace that, leaving a kinematic body kinematic only.
    engineBody->setCollisionFlags(flags);
    // Without this flag addRigidBody would overwrite the body's gravity with the world's zero.
    engineBody->setFlags(engineBody->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    engineBody->updateInertiaTensor();
    engineBody->setDamping(0, 0);  // drag is applied by ApplyPushes, as the game defines it
    engineBody->setFriction(friction);
    engineBody->setRestitution(bounciness);
    // Forced because a plain state change is ignored once deactivation is disabled, and a body
    // that stops being kinematic must be able to sleep again.
    engineBody->forceActivationState(body->_isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    engineBody->setDeactivationTime(0);
    engineBody->setWorldTransform(pose);
    engineBody->setInterpolationWorldTransform(pose);
    body->ApplyLocks();
    if (body->_detectionMode == CollisionDetectionMode::Continuous) {
        // For a size of (0.5, 0.2, 1) the engine sweeps once a step moves the body more than 0.1,
        // using a sphere of radius 0.08 that fits inside the thinnest side. The lower limit keeps
        // flat shapes from giving a threshold of zero, which would turn the sweep off.
        const float thinnest = std::max(0.01f, std::min({size.x(), size.y(), size.z()}));
        engineBody->setCcdMotionThreshold(thinnest * 0.5f);
        engineBody->setCcdSweptSphereRadius(thinnest * 0.4f);
    } else {
        engineBody->setCcdMotionThreshold(0);
        engineBody->setCcdSweptSphereRadius(0);
    }
    _world->addRigidBody(engineBody, kGroup, kMask);
    // The pose was just read from the Transform, so SyncBody need not place and wake the body for
    // it again.
    body->_syncedStamp = body->transform()->worldChangeStamp();
}

// ---- colliders ----

void PhysicsWorld::AddCollider(Collider* collider) {
    if (collider->_world) return;
    collider->_world = this;
    _colliders.push_back(collider);
    Watch(collider, &Watched::colliders);
    Bind(collider);
    // Only a solid part changes its body's shape; Bind has already put triggers and static
    // geometry into the engine.
    if (collider->_body && !collider->_object) RebuildBody(collider->_body);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    if (collider->_world != this) return;
    Rigidbody* body = collider->_body;
    const bool wasSolid = body && !collider->_object;
    Unbind(collider);
    // The collider is off the list by now but its shape still exists, so the compound that points
    // at it is replaced in time.
    if (wasSolid) RebuildBody(body);
    std::erase(_colliders, collider);
    collider->_world = nullptr;
    Unwatch(collider, &Watched::colliders);
    // A collider being destroyed without having been disabled can no longer be shown to game code.
    if (collider->IsAlive() && collider->gameObject()) _contacts->Forget(collider);
}

void PhysicsWorld::RebindCollider(Collider* collider) {
    Rigidbody* previous = collider->_body;
    const bool wasSolid = previous && !collider->_object;
    // The old shape may still sit in the body's compound until that is rebuilt.
    auto oldShape = std::move(collider->_shape);
    Unbind(collider);
    Bind(collider);
    // If the collider stays solid on the same body, that body is rebuilt once, not twice. Moving
    // the shape out above also makes Bind create a new one even at an unchanged scale.
    Rigidbody* now = collider->_body && !collider->_object ? collider->_body : nullptr;
    if (wasSolid && previous != now) RebuildBody(previous);
    if (now) RebuildBody(now);
}

Rigidbody* PhysicsWorld::NearestBody(const Collider& collider) const {
    // Starts at the collider's own object and goes up, so a body on the same object wins over one
    // on a parent.
    for (const Transform* t = collider.transform(); t; t = t->parent())
        for (Rigidbody* candidate : t->gameObject()->GetComponents<Rigidbody>())
            if (candidate->_world == this) return candidate;
    return nullptr;
}

// Expects an unbound collider, or it would be listed twice. A solid part is only put on its body's
// list and reaches the engine when the caller rebuilds that body; a trigger or static collider is
// in the engine on return.
void PhysicsWorld::Bind(Collider* collider) {
    collider->_body = NearestBody(*collider);
    const glm::vec3 scale = collider->transform()->lossyScale();
    if (!collider->_shape || scale != collider->_shapeScale) {
        collider->_shape = collider->CreateShape(scale);
        collider->_shapeScale = scale;
    }
    collider->_syncedStamp = collider->transform()->worldChangeStamp();
    collider->_layer = collider->gameObject()->layer();
    Rigidbody* body = collider->_body;
    if (body && !collider->_isTrigger) {
        body->_solidColliders.push_back(collider);
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider->_shape.get());
    object->setUserIndex(kColliderObject);
    object->setUserPointer(collider);
    object->setFriction(collider->friction());
    object->setRestitution(collider->bounciness());
    int flags = object->getCollisionFlags();
    // Contacts are still found for a trigger, but the solver does not push anything apart because
    // of them.
    if (collider->_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (body) {
        // A new engine object counts as static. A carried trigger moves with its body, so it is
        // made kinematic and kept awake; otherwise its pairs with sleeping static geometry would
        // not be tested.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        object->forceActivationState(DISABLE_DEACTIVATION);
        body->_triggerColliders.push_back(collider);
    } else {
        // Static geometry sleeps: it only takes part in pairs with something awake.
        object->forceActivationState(ISLAND_SLEEPING);
    }
    object->setCollisionFlags(flags);
    collider->_object = std::move(object);
    // Adding can ask the pair filter at once, so collider, body and layer are set beforehand. The
    // placing comes afterwards because bounds can be updated only for an object the broadphase
    // already knows.
    _world->addCollisionObject(collider->_object.get(), kGroup, kMask);
    PlaceOwnObject(collider);
}

// Keeps the shape for reuse and rebuilds nothing. If the collider was solid, its body's compound
// still points at the shape until the caller rebuilds it.
void PhysicsWorld::Unbind(Collider* collider) {
    if (Rigidbody* body = collider->_body) {
        std::erase(body->_solidColliders, collider);
        std::erase(body->_triggerColliders, collider);
    }
    if (collider->_object) {
        _world->removeCollisionObject(collider->_object.get());
        collider->_object.reset();
    }
    collider->_body = nullptr;
}

void PhysicsWorld::PlaceOwnObject(Collider* collider) {
    btCollisionObject* object = collider->_object.get();
    const btTransform pose = ColliderPose(*collider);
    object->setWorldTransform(pose);
    object->setInterpolationWorldTransform(pose);
    _world->updateSingleAabb(object);
}

// ---- joints ----

void PhysicsWorld::AddJoint(CharacterJoint* joint) {
    if (joint->_world) return;
    joint->_world = this;
    // Nothing is built yet: BuildJoints does it at the next sync, so a joint and its bodies can be
    // added in any order.
    joint->_dirty = true;
    _joints.push_back(joint);
    _jointsDirty = true;
}

void PhysicsWorld::RemoveJoint(CharacterJoint* joint) {
    if (joint->_world != this) return;
    DropJoint(joint);
    std::erase(_joints, joint);
    joint->_world = nullptr;
}

void PhysicsWorld::DropJoint(CharacterJoint* joint) {
    if (joint->_constraint) {
        _world->removeConstraint(joint->_constraint.get());
        joint->_constraint.reset();
    }
    joint->_ownBody = joint->_otherBody = nullptr;
    joint->_dirty = true;
    _jointsDirty = true;
}

void PhysicsWorld::DropJointsOf(Rigidbody* body) {
    // Compares the bodies noted when the constraint was built, since those are the ones it refers
    // to even if the joint has been connected to another since.
    for (CharacterJoint* joint : _joints)
        if (joint->_constraint && (joint->_ownBody == body || joint->_otherBody == body)) DropJoint(joint);
}

void PhysicsWorld::BuildJoints() {
    for (CharacterJoint* joint : _joints) {
        if (!joint->_dirty) continue;
        if (joint->_constraint) DropJoint(joint);
        // The joint's own body is required. The other may be null, which is passed on to
        // CreateConstraint, but if there is one it must be in this world.
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Rigidbody* other = joint->connectedBody();
        // Waits for its bodies: a later AddBody asks again.
        if (!own || own->_world != this || (other && other->_world != this)) continue;
        joint->_constraint = joint->CreateConstraint(*own, other);
        joint->_ownBody = own;
        joint->_otherBody = other;
        joint->_dirty = false;
        _world->addConstraint(joint->_constraint.get(), !joint->enableCollision());
    }
    // Cleared after the loop because DropJoint sets it again along the way.
    _jointsDirty = false;
}

// ---- stepping ----

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    if (_settings.autoSimulation) Step(fixedDeltaTime);
}

void PhysicsWorld::Step(float deltaTime) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(deltaTime > 0)) return;
    RefreshLayers();
    SyncTransforms();
    ApplyPushes(deltaTime);
    // With zero substeps Bullet takes one step of exactly deltaTime and does not split or
    // interpolate. Transforms are written back before the contacts are handled, so call-backs see
    // the new poses.
    _world->stepSimulation(deltaTime, 0, deltaTime);
    WriteBack();
    _contacts->Update(*_dispatcher);
}

void PhysicsWorld::SyncTransforms() {
    if (_jointsDirty) BuildJoints();
    if (!_scene) return;
    _scene->TakeMovedTransforms(_moved);
    for (Transform* moved : _moved) SyncMoved(moved);
}

void PhysicsWorld::SyncMoved(Transform* moved) {
    // Ends the walk for the whole subtree, so moving a branch without bodies or colliders costs
    // little.
    if (!moved->IsWatched()) return;
    if (!moved->watchers().empty()) {
        if (const auto at = _watched.find(moved); at != _watched.end()) {
            // Bodies before colliders, as a collider on a body is placed by the body's pose.
            for (Rigidbody* body : at->second.bodies) SyncBody(body);
            // This may rebind the collider, but rebinding leaves _watched alone, so the iterator
            // and the lists stay valid.
            for (Collider* collider : at->second.colliders) SyncCollider(collider);
        }
    }
    // Moving a parent moves its children in the world too. A Transform reached twice is no
    // trouble, as the stamps stop the second visit.
    for (Transform* child : moved->children()) SyncMoved(child);
}

void PhysicsWorld::RefreshLayers() {
    const bool matrixChanged = _settings.collisionMatrix.revision() != _matrixRevision;
    if (!matrixChanged && GameObject::layerRevision() == _layerRevision) return;
    _matrixRevision = _settings.collisionMatrix.revision();
    _layerRevision = GameObject::layerRevision();
    for (Rigidbody* body : _bodies)
        if (matrixChanged || body->gameObject()->layer() != body->_layer) RebuildBody(body);
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider* collider = _colliders[i];
        // An own object has to go in again to get new pairs. A solid part only has its layer
        // noted, since MayMeet judges a body by the body's layer.
        const bool moved = collider->gameObject()->layer() != collider->_layer;
        // Static geometry meets bodies only, and those went back in above when the matrix changed.
        if (collider->_object && (moved || (matrixChanged && collider->_body)))
            RebindCollider(collider);
        else if (moved)
            collider->_layer = collider->gameObject()->layer();
    }
}

void PhysicsWorld::SyncBody(Rigidbody* body) {
    const std::uint64_t stamp = body->transform()->worldChangeStamp();
    // Equal stamps mean the pose is already in the engine, for example because WriteBack put it in
    // the Transform itself.
    if (stamp == body->_syncedStamp) return;
    body->_syncedStamp = stamp;
    btRigidBody* engineBody = body->_body.get();
    const btTransform pose = BodyPose(*body);
    engineBody->setWorldTransform(pose);
    // Moving the interpolation pose along makes this a jump: the engine derives no velocity from
    // it, so a kinematic body does not fling what it touches.
    engineBody->setInterpolationWorldTransform(pose);
    engineBody->activate(true);
    _world->updateSingleAabb(engineBody);
}

void PhysicsWorld::SyncCollider(Collider* collider) {
    const std::uint64_t stamp = collider->transform()->worldChangeStamp();
    if (stamp == collider->_syncedStamp) return;
    collider->_syncedStamp = stamp;
    // Scale is built into the shape, so a new one is needed and moving the old one is not enough.
    if (collider->transform()->lossyScale() != collider->_shapeScale) {
        RebindCollider(collider);
        return;
    }
    if (collider->_object) {
        PlaceOwnObject(collider);
        return;
    }
    Rigidbody* body = collider->_body;
    // A part on the body's own object moves with the body, which SyncBody has already placed.
    if (!body || collider->gameObject() == body->gameObject()) return;
    // A solid part on a child object that game code moved against its body.
    if (body->_body->getCollisionShape() != body->_compound.get()) {
        // A lone shape has no child pose to change; the rebuild switches to the compound if the
        // part is now off centre.
        RebuildBody(body);
        return;
    }
    const auto at = std::find(body->_solidColliders.begin(), body->_solidColliders.end(), collider);
    const int index = static_cast<int>(at - body->_solidColliders.begin());
    // Child poses are relative to the body: with an unturned body at (10, 0, 0) and the part at
    // (10, 1, 0), the child goes to (0, 1, 0).
    body->_compound->updateChildTransform(index, BodyPose(*body).inverse() * ColliderPose(*collider));
    _world->updateSingleAabb(body->_body.get());
}

void PhysicsWorld::ApplyPushes(float deltaTime) {
    const btVector3 gravity = ToBullet(_settings.gravity);
    for (Rigidbody* body : _bodies) {
        btRigidBody* engineBody = body->_body.get();
        if (body->_movePosition || body->_moveRotation) {
            const btTransform from = engineBody->getWorldTransform();
            btTransform target = from;
            if (body->_movePosition) target.setOrigin(ToBullet(*body->_movePosition));
            if (body->_moveRotation) target.setRotation(ToBullet(glm::normalize(*body->_moveRotation)));
            // A kinematic body keeps its old pose as the interpolation start, from which the engine works
            // out the velocity it carries things with; a dynamic one is simply put there.
            engineBody->setWorldTransform(target);
            if (!body->_isKinematic) engineBody->setInterpolationWorldTransform(target);
            engineBody->activate(true);
            _world->updateSingleAabb(engineBody);
            // Its triggers meet things where the body is now, not where it was.
            for (Collider* trigger : body->_triggerColliders) {
                btCollisionObject* object = trigger->_object.get();
                // Keeps the trigger's offset from the body: going from (2, 0, 0) to (5, 0, 0)
                // takes a trigger at (2, 1, 0) to (5, 1, 0). The Transform cannot be used here, as
                // it still has the old pose.
                object->setWorldTransform(target * (from.inverse() * object->getWorldTransform()));
                _world->updateSingleAabb(object);
            }
            body->_movePosition.reset();
            body->_moveRotation.reset();
        }
        const Rigidbody::PendingPush push = body->_push;
        // Cleared before the kinematic test, so pushes on a kinematic body are dropped and do not
        // pile up until it turns dynamic.
        body->_push = {};
        if (body->_isKinematic) continue;
        engineBody->setGravity(body->_useGravity ? gravity : btVector3(0, 0, 0));
        // Wakes the body only for a real push; waking it each step would keep resting bodies from
        // ever sleeping.
        if (push.force != glm::vec3(0) || push.velocityChange != glm::vec3(0)) engineBody->activate(true);
        // A drag of 2 over 0.02 s keeps 0.96 of the speed, so 10 becomes 9.6. The clamp stops a
        // large drag or a long step from reversing the motion.
        const float keep = std::max(0.0f, 1.0f - body->_drag * deltaTime);
        const float keepTurn = std::max(0.0f, 1.0f - body->_angularDrag * deltaTime);
        // Drag slows the speed the body already had, and the new velocity change is added in full.
        // The linear factor scales it per axis, so an axis with factor zero gets none.
        engineBody->setLinearVelocity(engineBody->getLinearVelocity() * keep +
                                      ToBullet(push.velocityChange) * engineBody->getLinearFactor());
        engineBody->setAngularVelocity(engineBody->getAngularVelocity() * keepTurn);
        engineBody->applyCentralForce(ToBullet(push.force));
        const btTransform& pose = engineBody->getWorldTransform();
        // Noted after a requested move has been applied, so such a move still works along a locked
        // axis and WriteBack holds the new value.
        body->_lockedPosition = ToGlm(pose.getOrigin());
        body->_lockedRotation = ToGlm(pose.getRotation());
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* body : _bodies) {
        btRigidBody* engineBody = body->_body.get();
        // A sleeping body has not moved, so its Transform is left alone.
        if (!engineBody->isActive()) continue;
        btTransform pose = engineBody->getWorldTransform();
        if (!body->_isKinematic && body->_constraints != RigidbodyConstraints::None) {
            // Locked axes hold their values exactly, whatever the solver's rounding did.
            btVector3 origin = pose.getOrigin();
            const RigidbodyConstraints c = body->_constraints;
            if (HasAll(c, RigidbodyConstraints::FreezePositionX)) origin.setX(body->_lockedPosition.x);
            if (HasAll(c, RigidbodyConstraints::FreezePositionY)) origin.setY(body->_lockedPosition.y);
            if (HasAll(c, RigidbodyConstraints::FreezePositionZ)) origin.setZ(body->_lockedPosition.z);
            pose.setOrigin(origin);
            if (HasAll(c, RigidbodyConstraints::FreezeRotation)) pose.setRotation(ToBullet(body->_lockedRotation));
            engineBody->setWorldTransform(pose);
            engineBody->setInterpolationWorldTransform(pose);
        }
        Transform* t = body->transform();
        const glm::vec3 position = ToGlm(pose.getOrigin());
        const glm::quat rotation = ToGlm(pose.getRotation());
        // Writes only real differences, so a body that stayed put does not change its Transform's
        // stamp.
        if (t->position() != position) t->SetPosition(position);
        if (t->rotation() != rotation) t->SetRotation(rotation);
        // Taken after the writes, so the next sync does not mistake the engine's own result for a
        // move by game code and wake the body.
        body->_syncedStamp = t->worldChangeStamp();
        for (Collider* collider : body->_triggerColliders) {
            // Placed from the Transform, which has the body's new pose by now.
            PlaceOwnObject(collider);
            collider->_syncedStamp = collider->transform()->worldChangeStamp();
        }
        // Solid parts were carried along by the body. Without new stamps the next sync would
        // update their child poses although nothing moved within the body.
        for (Collider* collider : body->_solidColliders)
            collider->_syncedStamp = collider->transform()->worldChangeStamp();
    }
}

}  // namespace hopline::platform
