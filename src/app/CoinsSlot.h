#pragma once
#include "core/RaceManagerServices.h"
#include "platform/scene/Component.h"

namespace hopline {

// Puts the coin manager in the race manager's coins slot, so every countdown lays the course's shown coins.
class CoinsSlot : public platform::Component, public RaceManagerServices::Coins {
public:
    void Awake() override;
    void OnDestroy() override;
    void CreateLevelCoins() override;
};

}  // namespace hopline
