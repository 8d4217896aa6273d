/*
 * Picks a portrait sprite for a racer and falls back to a coloured disc when no portrait can be
 * made. A cup entrant goes either to the player's own look or to a lookup by skin; both ask the
 * store what to draw and the figure icons to draw it, and both end at a badge when one of those
 * steps yields nothing. Badges stay cached for the life of the program, while portraits are
 * requested anew on each call.
 */
#include "ui/AvatarPictures.h"

#include <array>
#include <map>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "progression/TournamentPlayer.h"
#include "store/StoreItem.h"
#include "store/StoreManager.h"
#include "ui/ItemIcons.h"

namespace hopline {
namespace {

constexpr int kSize = 96;
const std::array kColours = {platform::Color32(255, 90, 90),   platform::Color32(255, 140, 30),
                             platform::Color32(255, 200, 60),  platform::Color32(76, 217, 100),
                             platform::Color32(54, 197, 201),  platform::Color32(90, 140, 255),
                             platform::Color32(142, 124, 240), platform::Color32(255, 111, 168)};

std::shared_ptr<platform::Sprite> Portrait(const ItemIcons::Look& look) {
    ItemIcons* icons = ItemIcons::instance;
    std::shared_ptr<platform::Texture> picture = icons ? icons->PortraitOf(look) : nullptr;
    return picture ? platform::Sprite::FromTexture(std::move(picture), "Avatar") : nullptr;
}

}  // namespace

std::shared_ptr<platform::Sprite> AvatarPictures::OfSkin(int skinID) {
    const StoreItem* skin = StoreManager::Instance ? StoreManager::Instance->GetAvatarIcon(skinID) : nullptr;
    std::shared_ptr<platform::Sprite> portrait = skin ? Portrait(ItemIcons::LookOf(*skin)) : nullptr;
    return portrait ? portrait : Badge(skinID);
}

std::shared_ptr<platform::Sprite> AvatarPictures::OfPlayer() {
    const StoreManager* store = StoreManager::Instance;
    if (!store) return Badge(0);
    std::shared_ptr<platform::Sprite> portrait = Portrait({store->CharacterInUse(), store->TshirtInUse()});
    return portrait ? portrait : Badge(store->GetActiveSkinID());
}

std::shared_ptr<platform::Sprite> AvatarPictures::Of(const TournamentPlayer& entrant) {
    return entrant.isMyPlayer ? OfPlayer() : OfSkin(entrant.skinID);
}

// The colour index is the id without its sign, modulo the eight colours, so -3, 3 and 1003 all
// give index 3, yet each id keeps its own sprite. The reference into the map lets the first call
// fill the slot that later calls return.
std::shared_ptr<platform::Sprite> AvatarPictures::Badge(int skinID) {
    static std::map<int, std::shared_ptr<platform::Sprite>> drawn;
    std::shared_ptr<platform::Sprite>& sprite = drawn[skinID];
    if (!sprite) {
        const std::size_t colour = static_cast<std::size_t>(skinID < 0 ? -skinID : skinID) % kColours.size();
        sprite = platform::Sprite::FromTexture(platform::Texture::RoundedRect(kSize, kSize, kSize / 2, kColours[colour],
                                                                              "Avatar " + std::to_string(skinID)));
    }
    return sprite;
}

}  // namespace hopline
