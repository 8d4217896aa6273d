#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hopline::platform {

// The language the user asked the system to speak, from the locale variables LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, the first one set winning (LANGUAGE may list several, the first counts).
class SystemLanguage {
public:
    // Answers a variable's value, or nothing when it is not set.
    using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

    // The ISO 639 code in lower case ("pt" for "pt_BR.UTF-8", "zh" for "zh_TW"); empty when no variable names a
    // language (none set, or the "C" and "POSIX" locales).
    static std::string Code();
    // Stands in for the process environment until the scene is torn down; an empty reader restores it.
    static void SetEnvironmentReader(EnvironmentReader reader);
    // The language part of one locale name: "de_AT.UTF-8@euro" gives "de".
    static std::string LanguageOf(std::string_view localeName);
};

}  // namespace hopline::platform
