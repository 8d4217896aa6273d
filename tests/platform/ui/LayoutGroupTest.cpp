/*
 * Checks how rows and columns place and size their children, and how a container can take its size
 * from them. Each test builds elements on a canvas whose y grows upwards, sets the group's fields,
 * runs LayoutAll and compares the resulting rectangles. The rectangles are computed only in that
 * call, so all settings have to be made before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiFixture.h"

namespace hopline {
namespace {

using platform::HorizontalLayoutGroup;
using platform::LayoutElement;
using platform::Rect;
using platform::RectTransform;
using platform::TextAlignment;
using platform::VerticalLayoutGroup;

class LayoutGroupTest : public test::UiFixture {
protected:
    // A 1000 x 200 row whose bottom-left corner is at the canvas origin.
    RectTransform* Row() { return Element("row", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 200}); }

    // Children start centred in the parent with no offset, so any other place they end up in comes
    // from the group.
    std::vector<RectTransform*> Children(RectTransform* parent, std::vector<glm::vec2> sizes) {
        std::vector<RectTransform*> children;
        for (glm::vec2 size : sizes)
            children.push_back(Element("child", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size));
        return children;
    }
};

TEST_F(LayoutGroupTest, ARowPlacesChildrenAfterThePaddingWithSpacingBetween) {
    RectTransform* row = Row();
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Padding is given as left, right, top, bottom.
    layout->padding = {15, 0, 20, 0};
    layout->spacing = 10;
    auto children = Children(row, {{100, 50}, {200, 60}, {50, 40}});
    children[1]->SetPivot({1, 0.5f});  // a part placed by its right edge, as the season bar's parts are
    ui().LayoutAll();
    // x starts at the left padding of 15. The top edge is 200 - 20 = 180, and each child hangs
    // down from it by its own height.
    EXPECT_EQ(children[0]->canvasRect(), (Rect{{15, 130}, {115, 180}}));
    // 115 + 10 = 125: the left edge follows the previous child even though the pivot is on the
    // right.
    EXPECT_EQ(children[1]->canvasRect(), (Rect{{125, 120}, {325, 180}}));
    EXPECT_EQ(children[2]->canvasRect(), (Rect{{335, 140}, {385, 180}}));
    // Widths add up with the gaps, while the height takes only the tallest child, 60, plus the
    // padding.
    EXPECT_EQ(layout->PreferredSize(), glm::vec2(15 + 100 + 10 + 200 + 10 + 50, 20 + 60));
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoPlace) {
    RectTransform* row = Row();
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    auto children = Children(row, {{100, 50}, {100, 50}, {100, 50}, {100, 50}});
    children[0]->gameObject()->SetActive(false);
    children[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    ui().LayoutAll();
    EXPECT_EQ(children[2]->canvasRect().min.x, 0);
    // Only the last two children count: 100 wide plus a gap of 10. The skipped ones leave no gap
    // behind either.
    EXPECT_EQ(children[3]->canvasRect().min.x, 110);
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheWholeRowInsideThePadding) {
    struct Case {
        TextAlignment alignment;
        glm::vec2 firstMin;
    };
    // Two 100 x 50 children with 10 between: 210 wide in a 1000 x 200 row padded 20 all round.
    const Case cases[] = {{TextAlignment::TopLeft, {20, 130}},
                          {TextAlignment::Center, {395, 75}},
                          {TextAlignment::BottomRight, {770, 20}}};
    // For Center the room inside the padding is 960 x 160, so x = 20 + (960 - 210) / 2 = 395 and y
    // = 20 + (160 - 50) / 2 = 75. BottomRight gives x = 1000 - 20 - 210 = 770.
    for (const Case& c : cases) {
        RectTransform* row = Row();
        auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->padding = {20, 20, 20, 20};
        layout->spacing = 10;
        layout->childAlignment = c.alignment;
        auto children = Children(row, {{100, 50}, {100, 50}});
        ui().LayoutAll();
        EXPECT_EQ(children[0]->canvasRect().min, c.firstMin) << static_cast<int>(c.alignment);
        EXPECT_EQ(children[1]->canvasRect().min.x, c.firstMin.x + 110);
        // All cases share one canvas, so each finished row is switched off before the next is
        // built.
        row->gameObject()->SetActive(false);
    }
}

TEST_F(LayoutGroupTest, AColumnThatControlsSizesSharesSpareRoomAmongFlexibleChildren) {
    auto* column = Element("column", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 1000});
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {10, 10, 10, 10};
    layout->spacing = 20;
    layout->childControlWidth = layout->childControlHeight = true;
    // Every child is stretched to the width inside the padding, 300 - 20 = 280, in place of its
    // own 50.
    layout->childForceExpandWidth = true;
    auto children = Children(column, {{50, 50}, {50, 50}, {50, 50}});
    children[0]->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 100;
    auto* grows = children[1]->gameObject()->AddComponent<LayoutElement>();
    grows->preferredHeight = 200;
    grows->flexibleHeight = 1;
    ui().LayoutAll();
    // 980 inside the padding: 100 + 20 + 200 + 20 + 50 leaves 590 for the one flexible child.
    EXPECT_EQ(children[0]->canvasRect(), (Rect{{10, 890}, {290, 990}}));
    // The height is 200 + 590 = 790, running down from 890 - 20 = 870 to 80.
    EXPECT_EQ(children[1]->canvasRect(), (Rect{{10, 80}, {290, 870}}));
    // This child has no LayoutElement and keeps its own height of 50.
    EXPECT_EQ(children[2]->canvasRect(), (Rect{{10, 10}, {290, 60}}));
}

TEST_F(LayoutGroupTest, AFitterSizesAScrollListsContentToItsRows) {
    // The anchors stretch the content across the top of the canvas, so its width comes from there
    // and its height starts at 0.
    auto* content = Element("content", nullptr, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {0, 0, 30, 30};
    layout->spacing = 12;
    // Only the vertical fit is set, so the width stays with the anchors.
    content->gameObject()->AddComponent<platform::ContentSizeFitter>()->verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    Children(content, {{1080, 150}, {1080, 150}, {1080, 150}, {1080, 150}});
    ui().LayoutAll();
    // Four rows have three gaps between them: 30 + 600 + 36 + 30 = 696.
    EXPECT_EQ(content->size(), glm::vec2(1080, 30 + 4 * 150 + 3 * 12 + 30));
}

}  // namespace
}  // namespace hopline
