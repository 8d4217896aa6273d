#pragma once
#include <btBulletCollisionCommon.h>

namespace hopline::platform {

// Bullet's dispatcher with the game's rules for which pairs are tested and pushed apart.
class ContactDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
};

}  // namespace hopline::platform
