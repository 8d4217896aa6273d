#pragma once
#include <memory>
#include <vector>

#include "store/StoreItem.h"
#include "store/StoreItemType.h"

namespace hopline {

// One tab of the store: its items in the order the screen lists them, and the item a new player uses.
struct ItemTypeData {
    StoreItemType type = StoreItemType::Tshirt;
    std::vector<std::shared_ptr<StoreItem>> Items;
    int DefaultItemId = 0;

    // Owned items first, each group by price, and the default item at the very front.
    void Initialize();
};

}  // namespace hopline
