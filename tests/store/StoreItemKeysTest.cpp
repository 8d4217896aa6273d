/*
 * Pins the preference key strings, because purchases saved under one spelling would not be found
 * under another.
 */
#include <gtest/gtest.h>

#include "store/StoreItemKeys.h"

namespace hopline {
namespace {

TEST(StoreItemKeys, AreBuiltFromTheStoreItemTypesName) {
    EXPECT_EQ(StoreItemKeys::PurchasedStoreItems(StoreItemType::Character), "PurchasedStoreItems_Character");
    EXPECT_EQ(StoreItemKeys::PurchasedStoreItems(StoreItemType::Tshirt), "PurchasedStoreItems_Tshirt");
    EXPECT_EQ(StoreItemKeys::StoreItemInUse(StoreItemType::Animation), "StoreItemInUse_Animation");
    EXPECT_EQ(StoreItemKeys::StoreItemInUse(StoreItemType::Special), "StoreItemInUse_Special");
    // A value with no enumerator falls back to its number, so the key still differs from the named
    // ones.
    EXPECT_EQ(StoreItemKeys::StoreItemInUse(static_cast<StoreItemType>(9)), "StoreItemInUse_9");
}

}  // namespace
}  // namespace hopline
