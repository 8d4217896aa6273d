/*
 * Pins down how a configuration value converts between whole number, real number and text, and how
 * a set of such values is read from JSON and written back. Parsing answers nothing for a text that
 * is not one JSON object, but only skips and warns about single members it cannot use.
 */
#include <gtest/gtest.h>

#include "platform/services/ConfigValue.h"
#include "platform/services/ConfigValues.h"

namespace hopline::platform {
namespace {

TEST(ConfigValueTest, ViewsOfEachKind) {
    struct Case {
        ConfigValue value;
        std::optional<std::int64_t> whole;
        std::optional<double> real;
        std::string text;
    };
    // Views convert only where nothing is lost: 30.0 reads as the whole number 30 and prints
    // without a fraction, while 2.5 has no whole view. Text that is a number, such as 17, gives
    // both number views, but a list such as 1,2,15 gives neither.
    const Case cases[] = {
        {ConfigValue(2), 2, 2.0, "2"},
        {ConfigValue(std::int64_t{5000000000}), 5000000000, 5e9, "5000000000"},
        {ConfigValue(30.0), 30, 30.0, "30"},
        {ConfigValue(2.5), std::nullopt, 2.5, "2.5"},
        {ConfigValue("17"), 17, 17.0, "17"},
        {ConfigValue("1,2,15"), std::nullopt, std::nullopt, "1,2,15"},
        {ConfigValue(""), std::nullopt, std::nullopt, ""},
        {ConfigValue(), std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.AsInt64(), c.whole) << c.text;
        EXPECT_EQ(c.value.AsDouble(), c.real) << c.text;
        EXPECT_EQ(c.value.AsText(), c.text);
    }
    EXPECT_FALSE(ConfigValue().HasValue());
    EXPECT_TRUE(ConfigValue("").HasValue());
}

TEST(ConfigValuesTest, ReadsAnObjectAndSkipsMembersOfOtherKinds) {
    std::vector<std::string> warnings;
    auto values = ParseConfigValues(
        R"({"a": 1, "b": 2.5, "c": "x", "d": true, "e": null, "f": [1], "g": {"h": 1}, "big": 18446744073709551615})",
        warnings);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->at("a").AsInt64(), 1);
    EXPECT_EQ(values->at("b").AsDouble(), 2.5);
    EXPECT_EQ(values->at("c").AsText(), "x");
    EXPECT_EQ(values->at("d").AsInt64(), 1);
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer. The member is kept,
    // but has no whole view instead of a wrapped one.
    EXPECT_FALSE(values->at("big").AsInt64());
    EXPECT_FALSE(values->contains("e") || values->contains("f") || values->contains("g"));
    // One warning each for the null, the array and the nested object; the boolean is kept and
    // reads as 1.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("\"e\""), std::string::npos);
}

TEST(ConfigValuesTest, AnythingButAnObjectFails) {
    for (const char* text : {"", "{", "[1,2]", "3", "\"text\"", "{\"a\":1}garbage"}) {
        std::vector<std::string> warnings;
        EXPECT_FALSE(ParseConfigValues(text, warnings)) << text;
    }
}

TEST(ConfigValuesTest, DumpReadsBackTheSameValues) {
    // The texts 007 and 5 look like numbers and must stay quoted: a bare 007 is not even valid
    // JSON.
    ConfigValues values{
        {"i", ConfigValue(-3)}, {"r", ConfigValue(0.25)}, {"t", ConfigValue("007")}, {"n", ConfigValue("5")}};
    std::vector<std::string> warnings;
    auto back = ParseConfigValues(DumpConfigValues(values), warnings);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, values);
}

}  // namespace
}  // namespace hopline::platform
