#pragma once
#include <string>

namespace hopline {

struct StoreButton {
    bool shown = false;
    bool interactable = true;
};

// What the store screen's buttons and gold labels should show; the store raises ButtonsChanged after each change.
struct StoreButtons {
    StoreButton buyButton;
    StoreButton socialMediaBuyButton;
    // Free gold for a rewarded video: beside the buy button, and in its place when the item is out of reach.
    StoreButton coinRewardButton;
    StoreButton coinRewardButtonForNew;
    std::string buyButtonPriceText;
    std::string coinRewardText;
};

}  // namespace hopline
