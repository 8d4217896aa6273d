#include "platform/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {
namespace {

// Solid shapes count as touching up to this gap; trigger volumes only while they overlap.
constexpr float kTouchingGap = 0.01f;

// The objects told about a contact of `self`: its own, and its body's when that is a parent.
struct Told {
    GameObject* objects[2] = {nullptr, nullptr};
    bool removing;

    Told(Collider* self, bool tearingDown) : removing(tearingDown) {
        objects[0] = self->gameObject();
        if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != objects[0])
            objects[1] = body->gameObject();
    }

    // Asked as each object's turn comes, since a call-back to the first may deactivate the second.
    bool Reached(const GameObject* object) const {
        // While the scene tears down, objects on their way out are not told about each other.
        return object && object->activeInHierarchy() && !(removing && object->IsDestroying());
    }

    // Whether a component of theirs may hear the hook: one whose class was seen to leave it as it is will not.
    template <class Leaves>
    bool AnyHears(const Leaves& leaves) const {
        for (GameObject* object : objects) {
            if (!Reached(object)) continue;
            for (const auto& component : object->components())
                if (component->IsAlive() && !leaves(component.get())) return true;
        }
        return false;
    }

    template <class Leaves, class Call>
    void Notify(const char* hook, const Leaves& leaves, const Call& call) const {
        for (GameObject* object : objects) {
            if (!Reached(object)) continue;
            // By index over the components there now: one added by a call-back hears from the next contact on.
            const auto& components = object->components();
            const std::size_t count = components.size();
            for (std::size_t i = 0; i < count; ++i) {
                Component* component = components[i].get();
                if (component->IsAlive() && !leaves(component)) Scene::Guard(hook, component, [&] { call(component); });
            }
        }
    }
};

glm::vec3 VelocityOf(const Collider* collider) {
    const Rigidbody* body = collider->attachedRigidbody();
    return body ? body->velocity() : glm::vec3(0);
}

// What `self` learns about the other side; `points` are seen from `self` when `asFirst`.
Collision MakeCollision(Collider* self, Collider* other, const std::vector<ContactPoint>& points, bool asFirst) {
    Collision collision;
    collision.collider = other;
    collision.gameObject = other->gameObject();
    collision.rigidbody = other->attachedRigidbody();
    collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    collision.contacts.reserve(points.size());
    for (ContactPoint point : points) {
        if (!asFirst) point.normal = -point.normal;
        point.thisCollider = self;
        point.otherCollider = other;
        collision.contacts.push_back(point);
    }
    return collision;
}

}  // namespace

std::map<ContactTracker::Key, ContactTracker::Pair> ContactTracker::Gather(btCollisionDispatcher& dispatcher) const {
    std::map<Key, Pair> found;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        // A pair whose layers stopped meeting keeps its last points until the broadphase drops it.
        if (!_world.MayMeet(object0, object1) || PhysicsWorld::JoinedApart(object0, object1)) continue;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            Collider* c0 = PhysicsWorld::ColliderAt(object0, point.m_index0);
            Collider* c1 = PhysicsWorld::ColliderAt(object1, point.m_index1);
            if (!c0 || !c1 || c0 == c1 || !_world.LayersMeet(c0, c1)) continue;
            const bool trigger = c0->isTrigger() || c1->isTrigger();
            if (point.getDistance() > (trigger ? 0.0f : kTouchingGap)) continue;
            const bool swapped = c1->creationId() < c0->creationId();
            Collider* first = swapped ? c1 : c0;
            Collider* second = swapped ? c0 : c1;
            auto [at, fresh] = found.try_emplace(Key{first->creationId(), second->creationId()});
            Pair& pair = at->second;
            if (fresh) {
                pair.first = first;
                pair.second = second;
                pair.trigger = trigger;
            }
            if (trigger) continue;
            // The engine's normal points from object 1 towards object 0.
            const btVector3 normal = point.m_normalWorldOnB;
            ContactPoint contact;
            contact.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.normal = ToGlm(swapped ? -normal : normal);
            contact.separation = point.getDistance();
            pair.contacts.push_back(contact);
        }
    }
    return found;
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    std::map<Key, Pair> now = Gather(dispatcher);
    std::vector<Pair> ended;
    for (auto& [key, pair] : _pairs) {
        auto at = now.find(key);
        if (at == now.end())
            ended.push_back(std::move(pair));
        else {
            at->second.toldFirst = pair.toldFirst;
            at->second.toldSecond = pair.toldSecond;
        }
    }
    _pairs = std::move(now);
    for (Pair& pair : ended) Exit(pair, false);

    std::vector<Key> keys;
    keys.reserve(_pairs.size());
    for (const auto& [key, pair] : _pairs) keys.push_back(key);
    for (const Key& key : keys) {
        auto at = _pairs.find(key);
        if (at == _pairs.end()) continue;  // a call-back took one of the two out
        Tell(key);
    }
}

void ContactTracker::Forget(Collider* collider) {
    std::vector<Pair> ended;
    for (auto at = _pairs.begin(); at != _pairs.end();) {
        if (at->second.first.Get() == collider || at->second.second.Get() == collider) {
            ended.push_back(std::move(at->second));
            at = _pairs.erase(at);
        } else {
            ++at;
        }
    }
    // Inside a call-back the exits wait until that call-back is through, so no one hears an exit in the
    // middle of the enter it belongs to.
    for (Pair& pair : ended) _pendingExits.push_back(std::move(pair));
    if (_depth == 0) FlushExits();
}

void ContactTracker::FlushExits() {
    if (_flushing) return;
    _flushing = true;
    while (!_pendingExits.empty()) {
        std::vector<Pair> exits = std::move(_pendingExits);
        _pendingExits.clear();
        for (const Pair& pair : exits) Exit(pair, true);
    }
    _flushing = false;
}

void ContactTracker::Tell(const Key& key) {
    // Call-backs may end this pair or others, so work from a copy and look the pair up again. The points are
    // moved into the copy: the kept pair needs them no more, as the next step gathers its own.
    Pair& kept = _pairs.at(key);
    const Pair pair{kept.first, kept.second, kept.trigger, kept.toldFirst, kept.toldSecond, std::move(kept.contacts)};
    Collider* first = pair.first.Get();
    Collider* second = pair.second.Get();
    if (!first || !second) return;
    _pairs.at(key).toldFirst = true;
    Send(pair.toldFirst ? Phase::Stay : Phase::Enter, first, second, pair, true, false);
    auto at = _pairs.find(key);
    if (at == _pairs.end() || !pair.first || !pair.second) return;
    at->second.toldSecond = true;
    Send(pair.toldSecond ? Phase::Stay : Phase::Enter, second, first, pair, false, false);
}

void ContactTracker::Exit(const Pair& pair, bool removing) {
    Collider* first = pair.first.Get();
    Collider* second = pair.second.Get();
    if (!first || !second) return;
    if (pair.toldFirst) Send(Phase::Exit, first, second, pair, true, removing);
    if (pair.toldSecond && pair.first && pair.second) Send(Phase::Exit, second, first, pair, false, removing);
}

void ContactTracker::Send(Phase phase, Collider* self, Collider* other, const Pair& pair, bool selfIsFirst,
                          bool removing) {
    ++_depth;
    Deliver(phase, self, other, pair, selfIsFirst, removing);
    if (--_depth == 0) FlushExits();
}

void ContactTracker::Deliver(Phase phase, Collider* self, Collider* other, const Pair& pair, bool selfIsFirst,
                             bool removing) {
    if (pair.trigger) {
        static constexpr const char* kHooks[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
        const int at = static_cast<int>(phase);
        auto leaves = [at](const Component* c) { return c->LeavesTriggerHook(at); };
        Told(self, removing).Notify(kHooks[at], leaves, [&](Component* c) {
            switch (phase) {
                case Phase::Enter:
                    c->OnTriggerEnter(other);
                    break;
                case Phase::Stay:
                    c->OnTriggerStay(other);
                    break;
                case Phase::Exit:
                    c->OnTriggerExit(other);
                    break;
            }
        });
        return;
    }
    static constexpr const char* kHooks[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    static const std::vector<ContactPoint> kNone;
    const int at = static_cast<int>(phase);
    auto leaves = [at](const Component* c) { return c->LeavesCollisionHook(at); };
    const Told told(self, removing);
    // Most contacts go on step after step with nobody hearing their stay: no collision is made for them.
    if (!told.AnyHears(leaves)) return;
    const Collision collision = MakeCollision(self, other, phase == Phase::Exit ? kNone : pair.contacts, selfIsFirst);
    told.Notify(kHooks[at], leaves, [&](Component* c) {
        switch (phase) {
            case Phase::Enter:
                c->OnCollisionEnter(collision);
                break;
            case Phase::Stay:
                c->OnCollisionStay(collision);
                break;
            case Phase::Exit:
                c->OnCollisionExit(collision);
                break;
        }
    });
}

}  // namespace hopline::platform
