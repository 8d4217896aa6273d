#include "platform/services/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>

#include "platform/scene/StaticState.h"

namespace hopline::platform {
namespace {

// In order of precedence, as the C library reads them for messages.
constexpr std::array<const char*, 4> LocaleVariables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

std::optional<std::string> ReadProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

struct ReaderSlot {
    SystemLanguage::EnvironmentReader reader;
    ReaderSlot() {
        StaticState::Register(this, [this] { reader = nullptr; });
    }
    ~ReaderSlot() { StaticState::Unregister(this); }
};

ReaderSlot& Slot() {
    static ReaderSlot slot;
    return slot;
}

// LANGUAGE is a colon-separated list of preferences; the first entry that is not empty counts.
std::string_view FirstListed(std::string_view value) {
    while (!value.empty() && value.front() == ':') value.remove_prefix(1);
    return value.substr(0, value.find(':'));
}

}  // namespace

std::string SystemLanguage::Code() {
    const EnvironmentReader& read = Slot().reader ? Slot().reader : EnvironmentReader(ReadProcessEnvironment);
    for (const char* name : LocaleVariables) {
        std::optional<std::string> value = read(name);
        if (value && !FirstListed(*value).empty()) return LanguageOf(FirstListed(*value));
    }
    return {};
}

void SystemLanguage::SetEnvironmentReader(EnvironmentReader reader) { Slot().reader = std::move(reader); }

std::string SystemLanguage::LanguageOf(std::string_view localeName) {
    std::string language;
    for (char c : localeName) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" are the system's own untranslated locale, not a language.
    if (language == "c" || language == "posix") return {};
    return language;
}

}  // namespace hopline::platform
