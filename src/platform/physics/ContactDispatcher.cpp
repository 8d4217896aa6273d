/*
 * A pair is tested only if Bullet's own check passes, MayMeet allows it and JoinedApart does not
 * hold.
 */
#include "platform/physics/ContactDispatcher.h"

#include "platform/physics/PhysicsWorld.h"

namespace hopline::platform {

bool ContactDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsCollision(a, b) && _world.MayMeet(a, b) && !PhysicsWorld::JoinedApart(a, b);
}

}  // namespace hopline::platform
