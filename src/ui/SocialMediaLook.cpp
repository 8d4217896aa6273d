#include "ui/SocialMediaLook.h"

#include <array>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace hopline {
namespace {

constexpr int kTagWidth = 156;
constexpr int kTagHeight = 55;

SocialMediaLook Look(platform::Color color, std::string name) {
    auto texture = platform::Texture::RoundedRect(kTagWidth, kTagHeight, kTagHeight / 2, color, name + " Tag");
    return {color, name, platform::Sprite::FromTexture(texture, name + " Tag")};
}

}  // namespace

const SocialMediaLook& SocialMediaLook::Of(SocialMediaType type) {
    static const std::array<SocialMediaLook, 4> looks = {
        Look(platform::Color32(193, 53, 132), "Instagram"),
        Look(platform::Color32(29, 161, 242), "Twitter"),
        Look(platform::Color32(24, 119, 242), "Facebook"),
        Look(platform::Color32(230, 33, 23), "YouTube"),
    };
    const auto index = static_cast<std::size_t>(type);
    return looks[index < looks.size() ? index : 0];
}

}  // namespace hopline
