/*
 * Orders one tab for display and picks its default id from the items' fields and the saved
 * purchases, so the order is only as fresh as the last call.
 */
#include "store/ItemTypeData.h"

#include <algorithm>

#include "store/StoreManager.h"

namespace hopline {

void ItemTypeData::Initialize() {
    std::stable_sort(Items.begin(), Items.end(), [](const auto& a, const auto& b) { return a->price < b->price; });
    auto owned = [](const std::shared_ptr<StoreItem>& item) { return StoreManager::IsItemPurchased(*item); };
    // Stable, so the price order from the sort survives inside both groups.
    std::stable_partition(Items.begin(), Items.end(), owned);
    auto isDefault = [](const std::shared_ptr<StoreItem>& item) { return item->defaultItem; };
    auto first = std::find_if(Items.begin(), Items.end(), isDefault);
    if (first != Items.end()) std::rotate(Items.begin(), first, first + 1);
    auto last = std::find_if(Items.rbegin(), Items.rend(), isDefault);
    DefaultItemId = last == Items.rend() ? 0 : (*last)->itemId;
}

}  // namespace hopline
