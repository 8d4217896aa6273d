/*
 * Fills a promotion from JSON field by field, leaving absent fields as they were and throwing on
 * bad ones.
 */
#include "store/PromoCharacter.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/data/Json.h"

namespace hopline {

void from_json(const nlohmann::json& json, PromoCharacter& promo) {
    if (json.contains("characterID")) promo.characterID = platform::JsonInt(json.at("characterID"));
    if (json.contains("type")) {
        const int type = platform::JsonInt(json.at("type"));
        // Checked before the cast, so 4 throws instead of becoming an enum value without a name.
        if (type < 0 || type > 3) throw std::invalid_argument("social media type " + std::to_string(type));
        promo.type = static_cast<SocialMediaType>(type);
    }
    if (json.contains("link")) promo.link = json.at("link").get<std::string>();
}

}  // namespace hopline
