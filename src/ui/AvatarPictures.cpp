#include "ui/AvatarPictures.h"

#include <array>
#include <map>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace hopline {
namespace {

constexpr int kSize = 96;
const std::array kColours = {platform::Color32(255, 90, 90),   platform::Color32(255, 140, 30),
                             platform::Color32(255, 200, 60),  platform::Color32(76, 217, 100),
                             platform::Color32(54, 197, 201),  platform::Color32(90, 140, 255),
                             platform::Color32(142, 124, 240), platform::Color32(255, 111, 168)};

}  // namespace

std::shared_ptr<platform::Sprite> AvatarPictures::Get(int skinID) {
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
