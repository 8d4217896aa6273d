/*
 * Finds its model on waking and hands itself to the coin manager, if there is one.
 */
#include "course/Coin.h"

#include "course/CoinManager.h"
#include "platform/scene/GameObject.h"

namespace hopline {

void Coin::Awake() {
    if (transform()->childCount() > 0) goldTransform = transform()->GetChild(0);
}

void Coin::PoolCoin() {
    if (CoinManager* manager = CoinManager::instance) manager->PoolCoin(this);
}

}  // namespace hopline
