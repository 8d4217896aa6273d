/*
 * Maps sets of locale variables to the game's language through SystemLanguage::Code and
 * LanguageForSystemCode. Each row replaces the environment reader with one that looks only into
 * that row's map, so the machine's own locale has no influence. The first rows vary LANG alone,
 * the later ones the precedence between variables.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "localisation/Languages.h"
#include "platform/scene/Scene.h"
#include "platform/services/SystemLanguage.h"

namespace hopline {
namespace {

using platform::SystemLanguage;

TEST(SystemLanguageMapping, LocaleVariablesGiveTheGamesLanguage) {
    struct Case {
        // A name left out of the map is an unset variable, which differs from a name stored with
        // an empty value.
        std::map<std::string, std::string> variables;
        Languages expected;
    };
    // Territory, encoding and modifier do not matter: "de_AT.UTF-8@euro" gives DE. An empty
    // environment, C, POSIX and a language the game lacks give English. An empty value passes the
    // choice on, so empty LANGUAGE and LC_ALL lead to LANG, and in ":ja:en" the empty first entry
    // is skipped.
    const Case cases[] = {
        {{}, Languages::EN},
        {{{"LANG", "tr_TR.UTF-8"}}, Languages::TR},
        {{{"LANG", "ru_UA.KOI8-U"}}, Languages::RU},
        {{{"LANG", "zh_CN.UTF-8"}}, Languages::ZH},
        {{{"LANG", "zh_TW.UTF-8"}}, Languages::ZH},
        {{{"LANG", "zh_HK.BIG5-HKSCS"}}, Languages::ZH},
        {{{"LANG", "zh"}}, Languages::ZH},
        {{{"LANG", "ko_KR.UTF-8"}}, Languages::KO},
        {{{"LANG", "ja_JP.eucJP"}}, Languages::JA},
        {{{"LANG", "pt_BR.UTF-8"}}, Languages::PT},
        {{{"LANG", "de_AT.UTF-8@euro"}}, Languages::DE},
        {{{"LANG", "fr_CA"}}, Languages::FR},
        {{{"LANG", "es_MX.UTF-8"}}, Languages::ES},
        {{{"LANG", "it_IT@euro"}}, Languages::IT},
        {{{"LANG", "en_GB.UTF-8"}}, Languages::EN},
        {{{"LANG", "pl_PL.UTF-8"}}, Languages::EN},
        {{{"LANG", "C.UTF-8"}}, Languages::EN},
        {{{"LANG", "POSIX"}}, Languages::EN},
        // Precedence: LANGUAGE, then LC_ALL, then LC_MESSAGES, then LANG.
        {{{"LANGUAGE", "fr:de"}, {"LC_ALL", "it_IT"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE"}}, Languages::FR},
        {{{"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE"}}, Languages::IT},
        {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE"}}, Languages::ES},
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "ko_KR"}}, Languages::KO},
        {{{"LANGUAGE", ":ja:en"}}, Languages::JA},
        // The untranslated C locale is a choice of its own, not a gap to the next variable.
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, Languages::EN},
    };
    platform::Scene scene;  // drops the stand-in environment at the end
    for (const Case& c : cases) {
        // The reader refers to the row instead of copying it. The next row replaces the reader,
        // and the scene, declared after the table and so destroyed before it, drops the last one.
        SystemLanguage::SetEnvironmentReader([&c](const char* name) -> std::optional<std::string> {
            auto found = c.variables.find(name);
            if (found == c.variables.end()) return std::nullopt;
            return found->second;
        });
        EXPECT_EQ(LanguageForSystemCode(SystemLanguage::Code()), c.expected) << ::testing::PrintToString(c.variables);
    }
}

}  // namespace
}  // namespace hopline
