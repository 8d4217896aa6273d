#pragma once
#include <string>

#include "store/StoreItemType.h"

namespace hopline {

// The preference keys of the store's items, one pair per item type, built from the type's name.
class StoreItemKeys {
public:
    // "PurchasedStoreItems_Character" for Character.
    static std::string PurchasedStoreItems(StoreItemType type);
    // "StoreItemInUse_Character" for Character.
    static std::string StoreItemInUse(StoreItemType type);
};

}  // namespace hopline
