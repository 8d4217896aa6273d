/*
 * Parses small XML documents held in strings, reads one language from them and checks the
 * resulting table and the log. The cases cover choosing the language, the messages stored for
 * empty and duplicate texts, a missing container, the length limit and very deep nesting. A
 * LogCapture has to exist before the read whose lines it is to count.
 */
#include <gtest/gtest.h>

#include <string>

#include "localisation/LangTextsReader.h"
#include "platform/data/XmlDocument.h"
#include "support/LogCapture.h"

namespace hopline {
namespace {

// A parse error is recorded without ending the test, and an empty table is returned so that the
// failed document is not dereferenced.
TextTable ReadText(const std::string& xml, Languages language) {
    auto document = platform::XmlDocument::LoadText(xml, "LangTexts");
    EXPECT_TRUE(document) << document.Error();
    return document ? LangTextsReader::Read(*document, language) : TextTable{};
}

std::string Wrap(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root><Texts>" + entries + "</Texts></Root>";
}

TEST(LangTextsReader, TakesTheTextOfTheLanguageAndSkipsOtherNodes) {
    test::LogCapture log;
    const std::string xml = Wrap(
        "<TextKey name=\"play\"><EN>Play</EN><DE>Spielen</DE><DE>second DE is ignored</DE></TextKey>"
        "<Note name=\"play\"><DE>not an entry</DE></Note>"
        "<TextKey name=\"lap\"><EN>Lap</EN></TextKey>"
        "<TextKey name=\"rich\"><DE>a <b>bold</b> word</DE></TextKey>"
        "<TextKey><DE>nameless</DE></TextKey>");
    TextTable german = ReadText(xml, Languages::DE);
    EXPECT_EQ(german.at("play"), "Spielen");
    EXPECT_EQ(german.count("lap"), 0u) << "a key without the language's child adds nothing";
    // Nested tags are dropped while their text is kept in document order.
    EXPECT_EQ(german.at("rich"), "a bold word");
    // Only "play" and "rich" remain: "lap" has no DE child, Note is not a TextKey, and the
    // nameless entry is dropped with a log line.
    EXPECT_EQ(german.size(), 2u);
    EXPECT_EQ(log.Count({"TextKey without a name"}), 1);
}

TEST(LangTextsReader, AnEmptyTextShowsWhichKeyLacksIt) {
    // The EN child exists but is empty, so the entry gets a message. A missing child would add no
    // entry.
    TextTable texts = ReadText(Wrap("<TextKey name=\"ok\"><EN></EN><TR/></TextKey>"), Languages::EN);
    EXPECT_EQ(texts.at("ok"), "No Text for ok found");
}

TEST(LangTextsReader, ADuplicateKeyShowsTheDuplicateMessageWhereBothHaveTheLanguage) {
    test::LogCapture log;
    const std::string xml = Wrap(
        "<TextKey name=\"ok\"><EN>OK</EN><TR>Tamam</TR></TextKey>"
        "<TextKey name=\"ok\"><EN>Okay</EN><RU>ОК</RU></TextKey>"
        "<TextKey name=\"ok\"><EN>Third</EN></TextKey>");
    // Duplicates are judged per language. EN stands in all three entries and gives this message,
    // while TR and RU stand in one entry each and keep their text.
    const std::string duplicate = "ok has been found multiple times in the XML allowed only once!";
    EXPECT_EQ(ReadText(xml, Languages::EN).at("ok"), duplicate);
    EXPECT_EQ(ReadText(xml, Languages::TR).at("ok"), "Tamam") << "only the first entry has TR";
    EXPECT_EQ(ReadText(xml, Languages::RU).at("ok"), "ОК") << "only the second entry has RU";
    // A lower bound, because the same document is read three times above.
    EXPECT_GE(log.Count({"\"ok\"", "more than once"}), 1);
}

TEST(LangTextsReader, ADocumentWithoutAContainerGivesNoTexts) {
    test::LogCapture log;
    EXPECT_TRUE(ReadText("<Root/>", Languages::EN).empty());
    EXPECT_EQ(log.Count({"no text container"}), 1);
}

TEST(LangTextsReader, ATextLongerThanTheLimitIsCutAtACharacterWithAWarningNamingKeyAndLanguage) {
    test::LogCapture log;
    std::string chinese;
    // Each of these characters takes three bytes in UTF-8, so 2500 characters make 7500 bytes.
    for (std::size_t i = 0; i < LangTextsReader::kMaxTextLength + 500; ++i) chinese += "奖";
    const std::string exact(LangTextsReader::kMaxTextLength, 'x');
    const std::string xml = Wrap("<TextKey name=\"long\"><ZH>" + chinese + "</ZH></TextKey>" +
                                 "<TextKey name=\"exact\"><ZH>" + exact + "</ZH></TextKey>");
    const TextTable texts = ReadText(xml, Languages::ZH);
    // The limit counts characters, not bytes: 2000 characters are the first 6000 bytes, and the
    // last character stays whole.
    EXPECT_EQ(texts.at("long"), chinese.substr(0, 3 * LangTextsReader::kMaxTextLength));
    EXPECT_EQ(texts.at("exact"), exact);
    EXPECT_EQ(log.Count({"\"long\"", "ZH", "2500 characters", "cut to 2000"}), 1);
    // A text of exactly the limit is kept without a warning, so the long one accounts for the only
    // line.
    EXPECT_EQ(log.lines.size(), 1u);
}

// It crashed the game on start-up: the text was gathered by a recursive walk.
TEST(LangTextsReader, ATextNestedTwoHundredThousandElementsDeepIsRead) {
    std::string nested;
    for (int i = 0; i < 200000; ++i) nested += "<b>";
    nested += "deep";
    for (int i = 0; i < 200000; ++i) nested += "</b>";
    const TextTable texts =
        ReadText(Wrap("<TextKey name=\"deep\"><EN>a " + nested + " b</EN></TextKey>"), Languages::EN);
    // Text before, inside and after the nesting is joined in document order: "a ", "deep" and "
    // b".
    EXPECT_EQ(texts.at("deep"), "a deep b");
}

}  // namespace
}  // namespace hopline
