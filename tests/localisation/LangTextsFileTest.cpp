/*
 * Compares the shipped data/LangTexts.xml with the keys in TextKeys. The fixture reads the
 * document into one table per language, and the tests look in these for missing or substitute
 * texts, for marks lost in translation and for keys that TextKeys::All does not list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "localisation/LangTextsReader.h"
#include "localisation/TextKeys.h"
#include "platform/data/XmlDocument.h"

namespace hopline {
namespace {

// The marks a caller replaces with a number or a name; a translation must keep each as often as English does.
constexpr std::string_view Placeholders = "*#";

long CountOf(const std::string& text, char mark) { return std::count(text.begin(), text.end(), mark); }

class ShippedLangTexts : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = platform::XmlDocument::LoadFile(HOPLINE_SOURCE_DIR "/data/LangTexts.xml");
        // A fatal failure here leaves SetUp and keeps the test body from running, so a document
        // that failed to load is not dereferenced below.
        ASSERT_TRUE(loaded) << loaded.Error();
        english = LangTextsReader::Read(*loaded, Languages::EN);
        // Tables are appended in the order of AllLanguages but looked up by enum value, so both
        // orders have to agree.
        for (Languages language : AllLanguages) tables.push_back(LangTextsReader::Read(*loaded, language));
    }

    TextTable english;
    std::vector<TextTable> tables;
};

TEST_F(ShippedLangTexts, EveryKeyHasARealTextInEveryLanguage) {
    for (Languages language : AllLanguages) {
        const TextTable& texts = tables[static_cast<std::size_t>(language)];
        for (std::string_view key : TextKeys::All) {
            SCOPED_TRACE(std::string(key) + " in " + std::string(LanguageCode(language)));
            auto found = texts.find(std::string(key));
            ASSERT_NE(found, texts.end());
            // The reader stores a message in place of an empty or duplicated text, so finding the
            // key does not yet prove a real text.
            EXPECT_FALSE(found->second.starts_with("No Text for ")) << found->second;
            EXPECT_EQ(found->second.find("has been found multiple times"), std::string::npos) << found->second;
        }
    }
}

TEST_F(ShippedLangTexts, EveryPlaceholderSurvivesTranslation) {
    // A missing key is the other test's finding; here only the texts that exist are compared.
    for (std::string_view key : TextKeys::All) {
        auto source = english.find(std::string(key));
        if (source == english.end()) continue;
        for (Languages language : AllLanguages) {
            const TextTable& texts = tables[static_cast<std::size_t>(language)];
            auto translated = texts.find(std::string(key));
            if (translated == texts.end()) continue;
            // Counts must be equal, so an added mark fails as well as a lost one: two stars in
            // English need exactly two in each translation.
            for (char mark : Placeholders)
                EXPECT_EQ(CountOf(translated->second, mark), CountOf(source->second, mark))
                    << "'" << mark << "' in " << key << " [" << LanguageCode(language) << "]: " << translated->second;
        }
    }
}

TEST_F(ShippedLangTexts, TheFileHoldsOnlyKeysTheGameAsksFor) {
    // The reverse of the first test, going from the file to the code. It sees the keys that have
    // an EN child, since the reader adds nothing for an entry without one.
    for (const auto& [key, text] : english)
        EXPECT_NE(std::find(TextKeys::All.begin(), TextKeys::All.end(), key), TextKeys::All.end()) << key;
}

}  // namespace
}  // namespace hopline
