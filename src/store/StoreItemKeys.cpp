/*
 * Joins a fixed prefix to the type's name; changing either would cut players off from their saved
 * purchases.
 */
#include "store/StoreItemKeys.h"

namespace hopline {

std::string StoreItemKeys::PurchasedStoreItems(StoreItemType type) { return "PurchasedStoreItems_" + ToString(type); }

std::string StoreItemKeys::StoreItemInUse(StoreItemType type) { return "StoreItemInUse_" + ToString(type); }

}  // namespace hopline
