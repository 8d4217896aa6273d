#pragma once
#include <string>
#include <string_view>

#include "store/StoreItemType.h"

namespace hopline {

// Preference keys that are built rather than written out where they are used.
class PlayerPrefKeys {
public:
    static constexpr std::string_view GoldCount = "PlayerGoldCount";

    // "PurchasedStoreItems_Character" for Character.
    static std::string PurchasedStoreItems(StoreItemType type);
    // "StoreItemInUse_Character" for Character.
    static std::string StoreItemInUse(StoreItemType type);
};

}  // namespace hopline
