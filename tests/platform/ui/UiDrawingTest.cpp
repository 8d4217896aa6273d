/*
 * Checks the draw list that UiSystem builds from the scene: which quads appear, in what order, and
 * with which bounds, texture coordinates, colour and clip. Each test sets up images on the
 * fixture's canvas, calls BuildDrawList and reads the quads, then changes a property and builds
 * again. No frame needs to run in between. Elements that would show nothing leave no quad, so the
 * quad count is part of what is tested.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiFixture.h"

namespace hopline {
namespace {

using platform::Image;
using platform::Rect;
using platform::UiQuad;

class UiDrawingTest : public test::UiFixture {
protected:
    // Anchors and pivot are all zero, so min is the lower-left corner measured from the parent's
    // lower-left corner.
    Image* MakeImage(const std::string& name, glm::vec2 min, glm::vec2 size,
                     platform::RectTransform* parent = nullptr) {
        auto* rect = Element(name, parent, {0, 0}, {0, 0}, {0, 0}, min, size);
        return rect->gameObject()->AddComponent<Image>();
    }
    // Corners 0 and 2 lie diagonally opposite, as minimum and maximum, which holds for the
    // unrotated images used here.
    static Rect Bounds(const UiQuad& quad) { return {quad.corners[0], quad.corners[2]}; }
};

TEST_F(UiDrawingTest, AFilledImageShowsItsShareFromTheLeftEdgeTextureAndAll) {
    Image* bar = MakeImage("bar", {100, 100}, {400, 50});
    bar->sprite = platform::Sprite::FromTexture(platform::Texture::White());
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0.25f);
    const auto& list = ui().BuildDrawList();
    ASSERT_EQ(list.quads().size(), 1u);
    // A quarter of the 400 units is 100, so the bar ends at x 200. The texture is cut at the same
    // share, u = 0.25, and so is not squeezed.
    EXPECT_EQ(Bounds(list.quads()[0]), (Rect{{100, 100}, {200, 150}}));
    EXPECT_EQ(list.quads()[0].uv, glm::vec4(0, 0, 0.25f, 1));

    bar->fillOrigin = 1;
    // Filled from the other end, the same 100 units run from 500 - 100 = 400 to 500.
    EXPECT_EQ(Bounds(ui().BuildDrawList().quads()[0]), (Rect{{400, 100}, {500, 150}}));
    // Amounts below zero are clamped to 0.
    bar->SetFillAmount(-3);
    EXPECT_EQ(bar->fillAmount(), 0);
    EXPECT_TRUE(ui().BuildDrawList().quads().empty()) << "an empty bar draws nothing";
}

TEST_F(UiDrawingTest, CanvasesDrawInSortingOrderAndHiddenOrMaskedPartsAsTheyShould) {
    Image* back = MakeImage("back", {0, 0}, {100, 100});
    platform::Canvas* overlay = platform::Canvas::Create(scene, "Overlay");
    overlay->sortingOrder = 5;
    // This image is created before three of the others, yet it must come out last because its
    // canvas has sorting order 5 against 1.
    auto* top =
        Element("top", overlay->GetComponent<platform::RectTransform>(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    top->gameObject()->AddComponent<Image>()->color = platform::Color(1, 0, 0, 1);
    canvas->sortingOrder = 1;

    Image* faded = MakeImage("faded", {0, 0}, {50, 50});
    auto* group = faded->gameObject()->AddComponent<platform::CanvasGroup>();
    group->alpha = 0.5f;
    faded->color.a = 0.5f;

    Image* window = MakeImage("window", {200, 200}, {100, 100});
    window->gameObject()->AddComponent<platform::RectMask>();
    MakeImage("inside", {250, 250}, {200, 200}, window->GetComponent<platform::RectTransform>());

    const auto& quads = ui().BuildDrawList().quads();
    // The order is back, faded, window, inside, then the overlay's image.
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(Bounds(quads[0]), back->rectTransform()->canvasRect()) << "the lower canvas first";
    // The image's own 0.5 times the group's 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(quads[1].color.a, 0.25f) << "alpha multiplies down the canvas groups";
    ASSERT_TRUE(quads[3].clip.has_value());
    // The child reaches to (450, 450), but its clip is the rectangle of the masking parent.
    EXPECT_EQ(*quads[3].clip, (Rect{{200, 200}, {300, 300}}));
    EXPECT_EQ(quads[4].color, platform::Color(1, 0, 0, 1)) << "the overlay canvas last";

    group->alpha = 0;
    // Only the faded image drops out; the other four stay.
    EXPECT_EQ(ui().BuildDrawList().quads().size(), 4u) << "a transparent screen draws nothing";
}

}  // namespace
}  // namespace hopline
