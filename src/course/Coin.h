#pragma once
#include "platform/scene/Component.h"

namespace hopline {

// A coin on the course, picked up by the player's racer. Collecting it (the effect, the gold and its return to
// the pool) is still to come.
class Coin : public platform::Component {
public:
    void PoolCoin() {}
};

}  // namespace hopline
