#pragma once
#include "course/CoinType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Transform;
}

namespace hopline {

// A coin on the course: a trigger volume the player's racer collects by running through it. Its visible model,
// its first child, is what spins.
class Coin : public platform::Component {
public:
    CoinType type = CoinType::type1;
    platform::Transform* goldTransform = nullptr;

    void Awake() override;
    // Collected: the coin manager pays it and takes it back.
    void PoolCoin();
};

}  // namespace hopline
