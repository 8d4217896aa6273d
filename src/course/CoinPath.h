#pragma once
#include "course/CoinType.h"
#include "platform/scene/Component.h"

namespace hopline::platform {
class SplineComputer;
}

namespace hopline {

// One line of coins: the curve it follows (on the same object), the coins' type and their spacing along it.
class CoinPath : public platform::Component {
public:
    CoinType coinType = CoinType::type1;
    platform::SplineComputer* computer = nullptr;
    float coinDisance = 1;

    void Awake() override;

    float GetCoinDistance() const { return coinDisance; }
    platform::SplineComputer* GetComputer() const { return computer; }
    CoinType GetPathType() const { return coinType; }
};

}  // namespace hopline
