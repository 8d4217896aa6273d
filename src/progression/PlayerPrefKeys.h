#pragma once
#include <string_view>

namespace hopline {

// Preference keys read in more than one place.
class PlayerPrefKeys {
public:
    static constexpr std::string_view GoldCount = "PlayerGoldCount";
};

}  // namespace hopline
