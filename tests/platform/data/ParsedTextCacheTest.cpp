/*
 * Checks a cache that keeps a parsed value for a file name together with the text it came from. A
 * lookup passes the name, the current text and a parser, and the parser runs only when the kept
 * text does not match. CountingParse makes those runs visible through a counter owned by the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/data/ParsedTextCache.h"

namespace hopline::platform {
namespace {

// Reads a number; "bad" does not read. Counts how often it is asked.
struct CountingParse {
    // A pointer lets the const call operator count, and copies of the parser share the one
    // counter.
    int* calls;
    Result<int> operator()(const std::string& text) const {
        ++*calls;
        if (text == "bad") return Failure{"not a number"};
        return std::stoi(text);
    }
};

TEST(ParsedTextCacheTest, AFileIsParsedAgainOnlyWhenItsTextChanges) {
    ParsedTextCache<int> cache;
    int calls = 0;
    const CountingParse parse{&calls};
    EXPECT_EQ(*cache.Get("a.json", "1", parse), 1);
    EXPECT_EQ(*cache.Get("a.json", "1", parse), 1);
    EXPECT_EQ(calls, 1) << "the same text is not parsed twice";
    EXPECT_EQ(*cache.Get("a.json", "2", parse), 2);
    EXPECT_EQ(*cache.Get("b.json", "1", parse), 1);
    EXPECT_EQ(calls, 3) << "an edited file and another file with the same text are parsed";
    // A failure is neither kept nor allowed to push out the good entry: both calls parse, taking
    // the count from 3 to 5, and "2" is then answered without a sixth.
    EXPECT_FALSE(cache.Get("a.json", "bad", parse));
    EXPECT_FALSE(cache.Get("a.json", "bad", parse));
    EXPECT_EQ(calls, 5) << "a file that does not read is never kept";
    EXPECT_EQ(*cache.Get("a.json", "2", parse), 2);
    EXPECT_EQ(calls, 5) << "the last text that read soundly is still known";
}

TEST(ParsedTextCacheTest, ManyFilesStillReadRight) {
    ParsedTextCache<int> cache;
    int calls = 0;
    const CountingParse parse{&calls};
    // The second round asks for all 40 names again. Only the values are checked, not the number of
    // parses, so the cache is free to drop entries.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 40; ++i) EXPECT_EQ(*cache.Get("f" + std::to_string(i), std::to_string(i), parse), i);
}

}  // namespace
}  // namespace hopline::platform
