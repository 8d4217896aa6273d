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

// Turns the touching pairs found by each step into enter / stay / exit call-backs. Pairs are kept in the
// order of the colliders' creation, so the call-backs come in the same order on every run.
class ContactTracker {
public:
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
        bool announced = false;  // its enter call-back has gone out
        std::vector<ContactPoint> contacts;  // seen from `first`
    };

    std::map<Key, Pair> Gather(btCollisionDispatcher& dispatcher) const;
    // Enter or stay call-backs of one pair to both sides.
    void Tell(const Key& key, bool enter);
    // `removing`: a collider is leaving the world, so objects on their way out are spared.
    void Exit(Pair& pair, bool removing);

    std::map<Key, Pair> _pairs;
};

}  // namespace hopline::platform
