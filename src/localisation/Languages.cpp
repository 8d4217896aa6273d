#include "localisation/Languages.h"

#include <cctype>

namespace hopline {
namespace {

constexpr std::array<std::string_view, AllLanguages.size()> Codes = {"EN", "TR", "RU", "ZH", "KO", "JA",
                                                                     "PT", "DE", "FR", "ES", "IT"};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view LanguageCode(Languages language) {
    const auto index = static_cast<std::size_t>(language);
    return index < Codes.size() ? Codes[index] : Codes[0];
}

std::optional<Languages> ParseLanguageCode(std::string_view code) {
    for (Languages language : AllLanguages)
        if (SameLetters(code, LanguageCode(language))) return language;
    return std::nullopt;
}

}  // namespace hopline
