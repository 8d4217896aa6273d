/*
 * Checks how JSON text becomes records and plain values, and how records become text again.
 * FromJson and ParseJson hand back a Result, so bad text arrives as a message to read and not as
 * an exception. JsonInt, JsonInts and JsonFloat work one step later, on a value already parsed,
 * and throw when a number does not fit. Racer is the sample record that the mapping tests pass
 * through both directions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace hopline::platform {
namespace {

// The member initialisers matter: they are what a field gets when the text leaves it out.
struct Racer {
    std::string name = "Player1";
    int laps = 3;
    std::vector<int> maps;
};
// The macro writes to_json and from_json as free functions that the library finds through Racer's
// own namespace, so it must stay in that namespace. Its reader calls value() for each listed field
// with a default-built Racer as the fallback.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Racer, name, laps, maps)

TEST(Json, MapsARecordByFieldNameBothWays) {
    // "extra" is not among the mapped fields and is passed over without an error.
    Result<Racer> racer = FromJson<Racer>(R"({"name": "Ada", "laps": 5, "maps": [2, 4], "extra": true})");
    ASSERT_TRUE(racer) << racer.Error();
    EXPECT_EQ(racer->name, "Ada");
    EXPECT_EQ(racer->laps, 5);
    EXPECT_EQ(racer->maps, (std::vector<int>{2, 4}));

    std::string text = ToJson(*racer);
    // The library's objects keep their keys sorted, so the text runs laps, maps, name whatever
    // order the struct declares.
    EXPECT_EQ(text, R"({"laps":5,"maps":[2,4],"name":"Ada"})");
    EXPECT_EQ(FromJson<Racer>(text)->maps, racer->maps);
}

TEST(Json, AMissingFieldKeepsTheRecordsDefault) {
    Result<Racer> racer = FromJson<Racer>(R"({"laps": 1})");
    ASSERT_TRUE(racer) << racer.Error();
    EXPECT_EQ(racer->name, "Player1");
    EXPECT_EQ(racer->laps, 1);
}

TEST(Json, BadTextOrWrongTypesBecomeErrorsNotExceptions) {
    struct Bad {
        const char* text;
        const char* error;
    };
    // The first text is 11 characters long, so the parser runs out at column 12. The last two
    // parse well but are no objects, and the field lookup by value() refuses them.
    for (Bad bad : {Bad{R"({"laps": 1,)", "parse error at line 1, column 12"}, Bad{"", "parse error"},
                    Bad{R"({"laps": "three"})", "type must be number, but is string"},
                    Bad{R"({"maps": [1, null]})", "type must be number, but is null"},
                    Bad{R"([1, 2])", "cannot use value() with array"}, Bad{"null", "cannot use value() with null"}}) {
        SCOPED_TRACE(bad.text);
        Result<Racer> racer = FromJson<Racer>(bad.text);
        ASSERT_FALSE(racer);
        EXPECT_NE(racer.Error().find(bad.error), std::string::npos) << racer.Error();
        // The library starts its messages with a bracketed exception name, which must not reach
        // the caller.
        EXPECT_EQ(racer.Error().find("[json.exception"), std::string::npos) << racer.Error();
    }
}

TEST(Json, JsonIntRefusesANumberPastIntsRange) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Fractions are cut toward zero before the range counts: 31.7 gives 31, and -2147483648.5
    // gives the lowest int and is accepted. The lowest int is written as a subtraction because
    // 2147483648 is itself no int literal. 18446744073709551615 is held as an unsigned 64-bit
    // number, which a bare cast would commonly turn into -1.
    for (Case c : {Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1}, Case{"31.7", 31},
                   Case{"-2147483648.5", -2147483647 - 1}, Case{"2147483648", std::nullopt},
                   Case{"-2147483649", std::nullopt}, Case{"18446744073709551615", std::nullopt},
                   Case{"4.4e108", std::nullopt}, Case{"-1e300", std::nullopt}, Case{"\"7\"", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        // Each text here is valid JSON, so the Result can be dereferenced unchecked; only the
        // conversion is under test.
        const nlohmann::json value = *ParseJson(c.text);
        if (c.expected) {
            EXPECT_EQ(JsonInt(value), *c.expected);
        } else {
            EXPECT_ANY_THROW(JsonInt(value));
        }
    }
    EXPECT_EQ(JsonInts(*ParseJson("[1, 2.5, -3]")), (std::vector<int>{1, 2, -3}));
    // One element out of range fails the whole list; nothing is skipped or clamped.
    EXPECT_ANY_THROW(JsonInts(*ParseJson("[1, 1e20]")));
    EXPECT_ANY_THROW(JsonInts(*ParseJson("{}")));
}

TEST(Json, JsonFloatRefusesANumberPastAFloatsRange) {
    EXPECT_FLOAT_EQ(JsonFloat(*ParseJson("140.27")), 140.27f);
    EXPECT_FLOAT_EQ(JsonFloat(*ParseJson("-3e38")), -3e38f);
    // A float ends near 3.4e38, so 4e38 fits a double but not a float. The quoted number shows
    // that strings are not converted.
    for (const char* text : {"4e38", "-1e300", "18446744073709551615e30", "\"1\""}) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(JsonFloat(*ParseJson(text)));
    }
}

TEST(Json, InvalidUtf8IsReplacedWhenWritten) {
    Racer racer;
    // The byte 0xff cannot occur in UTF-8, and the library's default is to throw when writing it.
    // The written text carries U+FFFD instead, the three bytes EF BF BD expected below.
    racer.name = "bad \xff byte";
    std::string text = ToJson(racer);
    Result<Racer> back = FromJson<Racer>(text);
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back->name, "bad \xEF\xBF\xBD byte");
}

TEST(Json, ParseJsonKeepsTheValue) {
    Result<nlohmann::json> value = ParseJson(R"({"a": [1, 2.5, "x"]})");
    ASSERT_TRUE(value) << value.Error();
    EXPECT_EQ((*value)["a"][1], 2.5);
    // 1 and 2.5 both convert to int, so the error comes from the third element, "x".
    EXPECT_EQ(FromJsonValue<std::vector<int>>((*value)["a"]).Error(), "type must be number, but is string");
}

// Wraps the inner text in the given number of arrays: Nested(2) gives [[1]].
std::string Nested(int depth, const std::string& inside = "1") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(Json, ATextNestedPastTheDepthLimitIsRefusedBeforeItIsParsed) {
    EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth)));
    // Brackets inside a string, escaped quotes included, are text and do not nest.
    EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth, R"("[[{\"[[")")));
    // The object adds one level around an array already at the limit, making 65. The run of 200000
    // opening braces is not even valid JSON, yet the depth is what gets reported, so that check
    // has to come before the parser.
    for (const std::string& text : {Nested(kMaxJsonDepth + 1), R"({"a": )" + Nested(kMaxJsonDepth) + "}",
                                    Nested(200000), std::string(200000, '{')}) {
        SCOPED_TRACE(text.substr(0, 80));
        Result<nlohmann::json> value = ParseJson(text);
        ASSERT_FALSE(value);
        EXPECT_NE(value.Error().find("nested deeper than 64 levels"), std::string::npos) << value.Error();
    }
}

}  // namespace
}  // namespace hopline::platform
