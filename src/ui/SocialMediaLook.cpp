/*
 * Maps a network type to its fixed colour and name by position in a table; a value outside the
 * table gets the first entry.
 */
#include "ui/SocialMediaLook.h"

#include <array>

namespace hopline {

const SocialMediaLook& SocialMediaLook::Of(SocialMediaType type) {
    static const std::array<SocialMediaLook, 4> looks = {{
        {platform::Color32(193, 53, 132), "Instagram"},
        {platform::Color32(29, 161, 242), "Twitter"},
        {platform::Color32(24, 119, 242), "Facebook"},
        {platform::Color32(230, 33, 23), "YouTube"},
    }};
    const auto index = static_cast<std::size_t>(type);
    return looks[index < looks.size() ? index : 0];
}

}  // namespace hopline
