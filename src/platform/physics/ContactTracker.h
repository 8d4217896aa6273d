#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/scene/Ref.h"

class btCollisionDispatcher;

namespace hopline::platform {

class Collider;
class PhysicsWorld;

// Turns the touching pairs found by each step into enter / stay / exit call-backs. Pairs are kept in the
// order of the colliders' creation, so the call-backs come in the same order on every run.
class ContactTracker {
public:
    // The world whose rules say which touching pairs count.
    explicit ContactTracker(const PhysicsWorld& world) : _world(world) {}

    // After a step: exits for the pairs that came apart, then enters and stays in pair order.
    void Update(btCollisionDispatcher& dispatcher);
    // The collider leaves the world: every pair it is in ends now, with its exit call-backs.
    void Forget(Collider* collider);
    std::size_t PairCount() const { return _pairs.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Ref<Collider> first;  // the collider made earlier
        Ref<Collider> second;
        bool trigger = false;
        bool toldFirst = false;  // each side has had its enter call-back
        bool toldSecond = false;
        std::vector<ContactPoint> contacts;  // seen from `first`
    };

    std::map<Key, Pair> Gather(btCollisionDispatcher& dispatcher) const;
    enum class Phase { Enter, Stay, Exit };

    // Enter (the first time) or stay call-backs of one pair, to both sides.
    void Tell(const Key& key);
    // Exit call-backs to the sides that had an enter. `removing`: a collider is leaving the world, so
    // objects on their way out are spared.
    void Exit(const Pair& pair, bool removing);
    // The call-back of one side, `self`, about `other`, followed by the exits it caused.
    void Send(Phase phase, Collider* self, Collider* other, const Pair& pair, bool selfIsFirst, bool removing);
    void Deliver(Phase phase, Collider* self, Collider* other, const Pair& pair, bool selfIsFirst, bool removing);
    void FlushExits();

    const PhysicsWorld& _world;
    std::map<Key, Pair> _pairs;
    std::vector<Pair> _pendingExits;  // of colliders that left the world during a call-back
    int _depth = 0;                   // call-backs under way
    bool _flushing = false;
};

}  // namespace hopline::platform
