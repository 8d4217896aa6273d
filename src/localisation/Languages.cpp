/*
 * Translates between Languages values and their text codes. Game codes are matched without regard
 * to case and may give nothing, while system codes are matched exactly and fall back to EN.
 */
#include "localisation/Languages.h"

#include <cctype>

namespace hopline {
namespace {

// Indexed by the enum's value, so the order must follow Languages: DE is 7 and Codes[7] is "DE".
constexpr std::array<std::string_view, AllLanguages.size()> Codes = {"EN", "TR", "RU", "ZH", "KO", "JA",
                                                                     "PT", "DE", "FR", "ES", "IT"};

struct SystemCode {
    std::string_view iso;
    Languages language;
};

// Turkish, Russian, Chinese in every script, Korean, Japanese, Portuguese, German, French, Spanish, Italian.
constexpr SystemCode SystemCodes[] = {
    {"tr", Languages::TR}, {"ru", Languages::RU}, {"zh", Languages::ZH}, {"ko", Languages::KO}, {"ja", Languages::JA},
    {"pt", Languages::PT}, {"de", Languages::DE}, {"fr", Languages::FR}, {"es", Languages::ES}, {"it", Languages::IT}};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts keep bytes above 127 from turning negative, which toupper does not accept.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view LanguageCode(Languages language) {
    // A negative value becomes a huge index, so the one comparison below sends every out-of-range
    // value to "EN".
    const auto index = static_cast<std::size_t>(language);
    return index < Codes.size() ? Codes[index] : Codes[0];
}

std::optional<Languages> ParseLanguageCode(std::string_view code) {
    for (Languages language : AllLanguages)
        if (SameLetters(code, LanguageCode(language))) return language;
    return std::nullopt;
}

Languages LanguageForSystemCode(std::string_view isoCode) {
    // The code must be bare and in lower case: "pt" gives PT, while "PT" falls through to English.
    for (const SystemCode& code : SystemCodes)
        if (code.iso == isoCode) return code.language;
    return Languages::EN;
}

}  // namespace hopline
