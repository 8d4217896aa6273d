#pragma once
#include "platform/physics/RaycastHit.h"

struct btBroadphaseProxy;

namespace hopline::platform {

class Collider;
class PhysicsWorld;

// The layers and trigger policy of one query.
class QueryFilter {
public:
    // An engine hit this close to the start of a ray or sweep, as a fraction of its length, means it started
    // inside (or on) that collider.
    static constexpr float kStartsInside = 1e-6f;

    QueryFilter(const PhysicsWorld& world, int layerMask, QueryTriggerInteraction interaction);

    bool Accepts(const Collider* collider) const;
    // Colliders with an engine object of their own are judged before any shape test.
    bool MayAccept(const btBroadphaseProxy* proxy) const;

private:
    int _layerMask;
    bool _triggers;
};

}  // namespace hopline::platform
