#pragma once
#include <btBulletCollisionCommon.h>

namespace hopline::platform {

class PhysicsWorld;

// Bullet's dispatcher with the game's rules for which pairs are tested and pushed apart, asked on every
// step, so a pair that stopped meeting (or whose bodies were joined since) is not tested even before the
// broadphase lets it go.
class ContactDispatcher : public btCollisionDispatcher {
public:
    ContactDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
        : btCollisionDispatcher(configuration), _world(world) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    const PhysicsWorld& _world;
};

}  // namespace hopline::platform
