#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace hopline {

// The languages the game is translated into. A value's name ("EN" ... "IT") is its element in LangTexts and the
// text stored under "CurrentLang".
enum class Languages { EN = 0, TR = 1, RU = 2, ZH = 3, KO = 4, JA = 5, PT = 6, DE = 7, FR = 8, ES = 9, IT = 10 };

inline constexpr std::array AllLanguages = {Languages::EN, Languages::TR, Languages::RU, Languages::ZH,
                                            Languages::KO, Languages::JA, Languages::PT, Languages::DE,
                                            Languages::FR, Languages::ES, Languages::IT};

std::string_view LanguageCode(Languages language);

// "DE" or "de" gives DE; a code the game has no texts for gives nothing.
std::optional<Languages> ParseLanguageCode(std::string_view code);

// The game's language for the system's ISO 639 code ("pt", "zh"); every language without texts of its own
// is played in English.
Languages LanguageForSystemCode(std::string_view isoCode);

}  // namespace hopline
