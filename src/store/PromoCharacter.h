#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "store/SocialMediaType.h"

namespace hopline {

// The shirt given for visiting a social-media page, as the remote "SocialMediaCharacter" value describes it.
struct PromoCharacter {
    // The shirt's item id; -1 when nothing is promoted.
    int characterID = -1;
    SocialMediaType type = SocialMediaType::Instagram;
    std::string link;
};

// A missing field keeps its default; a wrong-typed one or a network number outside the four throws.
void from_json(const nlohmann::json& json, PromoCharacter& promo);

}  // namespace hopline
