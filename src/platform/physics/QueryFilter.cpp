/*
 * Decides which colliders a physics query may report: the constructor settles the trigger choice
 * once, MayAccept screens whole engine objects early, and Accepts judges one collider by layer and
 * trigger flag.
 */
#include "platform/physics/QueryFilter.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace hopline::platform {

QueryFilter::QueryFilter(const PhysicsWorld& world, int layerMask, QueryTriggerInteraction interaction)
    : _layerMask(layerMask),
      _triggers(interaction == QueryTriggerInteraction::Collide ||
                (interaction == QueryTriggerInteraction::UseGlobal && world.settings().queriesHitTriggers)) {}

bool QueryFilter::Accepts(const Collider* collider) const {
    return collider && LayerMask::Contains(_layerMask, collider->gameObject()->layer()) &&
           (_triggers || !collider->isTrigger());
}

bool QueryFilter::MayAccept(const btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (Collider* own = PhysicsWorld::ColliderAt(object, -1)) return Accepts(own);
    // A body's compound can mix layers, so it passes here unjudged; Accepts still has to rule on
    // the part that is hit.
    return PhysicsWorld::BodyOf(object) != nullptr;
}

}  // namespace hopline::platform
