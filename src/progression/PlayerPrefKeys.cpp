/*
 * Builds one preference key per item type; changing a prefix would orphan stored values.
 */
#include "progression/PlayerPrefKeys.h"

namespace hopline {

std::string PlayerPrefKeys::PurchasedStoreItems(StoreItemType type) { return "PurchasedStoreItems_" + ToString(type); }

std::string PlayerPrefKeys::StoreItemInUse(StoreItemType type) { return "StoreItemInUse_" + ToString(type); }

}  // namespace hopline
