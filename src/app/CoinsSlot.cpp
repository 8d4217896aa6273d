/*
 * Registers itself as the race manager's coins service and forwards its calls to the coin manager,
 * doing nothing when there is none.
 */
#include "app/CoinsSlot.h"

#include "course/CoinManager.h"

namespace hopline {

void CoinsSlot::Awake() { RaceManagerServices::coins = this; }

void CoinsSlot::OnDestroy() {
    // A slot registered later stays in place.
    if (RaceManagerServices::coins.Get() == static_cast<RaceManagerServices::Coins*>(this))
        RaceManagerServices::coins = nullptr;
}

void CoinsSlot::CreateLevelCoins() {
    if (CoinManager* manager = CoinManager::instance) manager->CreateLevelCoins();
}

}  // namespace hopline
