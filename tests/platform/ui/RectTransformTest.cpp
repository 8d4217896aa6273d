/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a
 * rectangle in canvas units, and how that rectangle answers to its parent, its Transform and the
 * window. The tests build elements with the fixture's Element helper and compare canvasRect with
 * numbers worked out by hand. Y grows upwards, so anchor (0, 1) is the top-left corner. The last
 * test changes the global screen size, which the fixture's TearDown puts back.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFixture.h"

namespace hopline {
namespace {

using platform::Canvas;
using platform::Input;
using platform::Rect;

class RectTransformTest : public test::UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;  // on the 1080 x 1920 canvas
    };
    // The size is the anchor span plus sizeDelta, and position places the pivot. In the stretched
    // case the width is 1080 - 100 = 980 and the pivot sits at x 540, so the left edge is 540 -
    // 490 = 50; the bottom edge is 960 + 100 - 40 = 1020.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {{440, 910}, {640, 1010}}},
        {"top-left corner, pivot at its own top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {200, 100},
         {{20, 1790}, {220, 1890}}},
        {"bottom-right, pivot right-middle", {1, 0}, {1, 0}, {1, 0.5f}, {-10, 50}, {100, 40}, {{970, 30}, {1070, 70}}},
        {"stretched full width, 50 inset each side",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 100},
         {-100, 80},
         {{50, 1020}, {1030, 1100}}},
        {"fills the top quarter", {0, 0.75f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 1440}, {1080, 1920}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* rect = Element("e", nullptr, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        const Rect got = rect->canvasRect();
        EXPECT_NEAR(got.min.x, c.expected.min.x, 1e-3f);
        EXPECT_NEAR(got.min.y, c.expected.min.y, 1e-3f);
        EXPECT_NEAR(got.max.x, c.expected.max.x, 1e-3f);
        EXPECT_NEAR(got.max.y, c.expected.max.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAndPlace) {
    auto* panel = Element("panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    // The bar hangs from the panel's top edge, 20 units narrower than it: 400 - 20 = 380. The
    // panel ends at y 960 + 200 = 1160, so the bar's top is 1160 - 10 = 1150.
    auto* bar = Element("bar", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 50});
    EXPECT_EQ(bar->size(), glm::vec2(380, 50));
    EXPECT_EQ(bar->canvasRect(), (Rect{{350, 1100}, {730, 1150}}));

    panel->SetSize({600, 200});
    panel->SetAnchoredPosition({100, 0});
    // The panel now covers x 340 to 940 and ends at y 1060, which gives the bar a width of 600 -
    // 20 and a top of 1050.
    EXPECT_EQ(bar->size(), glm::vec2(580, 50));
    EXPECT_EQ(bar->canvasRect(), (Rect{{350, 1000}, {930, 1050}}));
    EXPECT_EQ(bar->anchoredPosition(), glm::vec2(0, -10)) << "resizing the parent is not a move of the child";
}

TEST_F(RectTransformTest, AMoveMadeOnTheTransformBecomesTheAnchoredPosition) {
    auto* badge = Element("badge", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    // Tweens and property animations move the transform itself.
    badge->transform()->SetLocalPosition(badge->transform()->localPosition() + glm::vec3(30, -20, 0));
    EXPECT_EQ(badge->anchoredPosition(), glm::vec2(130, 80));
    EXPECT_EQ(badge->canvasRect(), (Rect{{105, 55}, {155, 105}}));
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheTransformApply) {
    auto* icon = Element("icon", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    icon->transform()->SetLocalScale({2, 2, 1});
    EXPECT_EQ(icon->canvasRect(), (Rect{{440, 910}, {640, 1010}}));
    // Only the doubled icon holds this point; at its own size it would end at (590, 985).
    EXPECT_TRUE(icon->ContainsCanvasPoint({630, 1000}));
    icon->transform()->SetLocalEulerAngles({0, 0, 90});
    // canvasRect bounds the turned shape, so 200 x 100 becomes 100 x 200.
    const Rect turned = icon->canvasRect();
    EXPECT_NEAR(turned.width(), 100, 1e-3f);
    EXPECT_NEAR(turned.height(), 200, 1e-3f);
    icon->transform()->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(icon->ContainsCanvasPoint({540, 960})) << "an element scaled to nothing catches nothing";
}

TEST_F(RectTransformTest, TheReferenceCanvasFitsTheWindowAndSpareRoomWidensIt) {
    struct Case {
        int width, height;
        float scale;
        glm::vec2 size;
    };
    // The scale is the smaller of width / 1080 and height / 1920, so the whole reference area
    // fits. For 1080 x 1080 that is min(1, 0.5625), and the canvas becomes 1080 / 0.5625 = 1920
    // units wide.
    const Case cases[] = {{540, 960, 0.5f, {1080, 1920}},
                          {1080, 1920, 1, {1080, 1920}},
                          {1080, 1080, 0.5625f, {1920, 1920}},
                          {540, 1200, 0.5f, {1080, 2400}}};
    for (const Case& c : cases) {
        Input::SetScreenSize(c.width, c.height);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas->size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(canvas->size().y, c.size.y, 1e-2f);
        // A corner anchor keeps its element in its corner of any window.
        auto* corner = Element("corner", nullptr, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
        ui().LayoutAll();
        EXPECT_NEAR(corner->canvasRect().max.x, c.size.x, 1e-2f);
        EXPECT_NEAR(corner->canvasRect().max.y, c.size.y, 1e-2f);
    }
}

}  // namespace
}  // namespace hopline
