#pragma once
#include <memory>
#include <string>

#include "presentation/PatternTexture.h"
#include "store/StoreItemType.h"

namespace hopline::platform {
class Texture;
}

namespace hopline {

// One thing the store sells. What an icon renderer needs is here too: the shirt's recipe, the character model
// and the dance number, so an item's picture is drawn from the item itself.
struct StoreItem {
    int itemId = 0;
    StoreItemType itemType = StoreItemType::Tshirt;
    std::string name;
    // Gold; 0 means free, and a free item is always owned.
    int price = 0;
    // Owned from the start, and the tab's item in use until the player picks another.
    bool defaultItem = false;
    // Granted for visiting a social-media page instead of gold; set for the promoted item only.
    bool isSocialMedia = false;
    // Never sold: the daily login bonus unlocks it.
    bool isDailyReward = false;
    // For shirts and special items: the recipe and the picture made from it.
    PatternTexture shirt;
    std::shared_ptr<platform::Texture> tshirtTexture;
    // For dances: the animator's dance number.
    int animationClipId = 0;
    // For characters and special items: the racer's model id.
    int characterModelId = 0;
};

}  // namespace hopline
