/*
 * Runs a table of texts through FillMark and compares each result with the expected string,
 * covering a mark that is last, unspaced, repeated, absent or empty.
 */
#include <gtest/gtest.h>

#include "localisation/FillMark.h"

namespace hopline {
namespace {

TEST(FillMarkTest, EveryMarkGetsTheValueWhereverTheLanguagePutsIt) {
    const struct {
        const char* text;
        const char* mark;
        const char* value;
        const char* filled;
    } cases[] = {
        {"Day *", "*", "1", "Day 1"},
        {"第*天", "*", "1", "第1天"},
        {"* and * again", "*", "Ann", "Ann and Ann again"},
        {"no mark", "*", "1", "no mark"},
        {"a * b", "*", "**", "a ** b"},  // a value holding the mark is not filled again
        {"top # in *%", "#", "12.50", "top 12.50 in *%"},
        {"keep *", "", "x", "keep *"},
    };
    // The source text goes into the failure message, so a failing row can be told apart.
    for (const auto& c : cases) EXPECT_EQ(FillMark(c.text, c.mark, c.value), c.filled) << c.text;
}

}  // namespace
}  // namespace hopline
