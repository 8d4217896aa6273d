#pragma once
#include <btBulletCollisionCommon.h>

namespace hopline::platform {

// Bullet's dispatcher with the game's rules for which pairs are tested and pushed apart: the layer matrix
// is asked again on every step, so a layer changed at run time takes effect at once.
class ContactDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

}  // namespace hopline::platform
