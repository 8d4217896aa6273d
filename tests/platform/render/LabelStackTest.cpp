/*
 * Checks how far each label must rise so that none overlap, from a table of boxes and expected
 * lifts. Lifts come back in input order, although the lower boxes are placed first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/LabelStack.h"

namespace hopline::platform {
namespace {

Rect Box(float x, float y, float width = 10, float height = 4) { return {{x, y}, {x + width, y + height}}; }

TEST(LabelStackTest, LabelsThatWouldOverlapMoveUpAboveTheOnesBeneath) {
    struct Case {
        const char* name;
        std::vector<Rect> boxes;
        std::vector<float> lifts;
    };
    // Boxes are 4 high and the gap is 1, so a label on the same spot rises 5. In the last case the
    // second box rises from 0.5 to 5 and ends at 9, so the third must start at 10, a lift of 9
    // from 1.
    const Case cases[] = {
        {"apart", {Box(0, 0), Box(20, 0)}, {0, 0}},
        {"touching edges do not overlap", {Box(0, 0), Box(10, 0)}, {0, 0}},
        {"one spot: the second goes on top", {Box(0, 0), Box(0, 0)}, {0, 5}},
        {"the lower one stays, whatever the order", {Box(2, 1), Box(0, 0)}, {4, 0}},
        {"a pack stands in a column", {Box(0, 0), Box(1, 0), Box(2, 0)}, {0, 5, 10}},
        // Moving above the first brings it onto the second, so it goes above that one too.
        {"clear of every label", {Box(0, 0), Box(0, 0.5f), Box(3, 1)}, {0, 4.5f, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(LabelStack::Lift(c.boxes, 1), c.lifts) << c.name;
}

}  // namespace
}  // namespace hopline::platform
