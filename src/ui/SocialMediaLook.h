#pragma once
#include <string>

#include "platform/render/Color.h"
#include "store/SocialMediaType.h"

namespace hopline {

// How a social network shows on the store: its own colour and its name, on the promoted shirt's tag and on the
// button that opens the page. The names are the networks' own and are not translated.
struct SocialMediaLook {
    platform::Color color;
    std::string name;

    static const SocialMediaLook& Of(SocialMediaType type);
};

}  // namespace hopline
