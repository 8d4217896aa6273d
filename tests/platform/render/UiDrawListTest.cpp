/*
 * Checks which horizontal band of the canvas UiDrawList reports as still open to the scene behind
 * the UI. Each case fills a fresh list with quads and compares OpenBand with the expected lower
 * and upper edge. Quads cut the band from its ends, and one that may let the scene through leaves
 * it whole.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"

namespace hopline::platform {
namespace {

// The defaults give an opaque, untextured quad across the full width of 1080; a case changes one
// thing to disqualify it.
UiQuad Band(float low, float high, float alpha = 1, float left = 0, float right = 1080) {
    UiQuad quad;
    quad.corners = QuadCorners({{left, low}, {right, high}}, glm::mat4(1));
    quad.color = Color(0.3f, 0.2f, 0.8f, alpha);
    return quad;
}

// The scene is left out only under quads that surely paint over it: plain, opaque and straight across.
TEST(UiDrawList, TheOpenBandIsWhatOpaqueQuadsAcrossTheCanvasLeave) {
    UiQuad textured = Band(0, 1920);
    textured.texture = std::make_shared<Texture>(4, 4);
    UiQuad clipped = Band(0, 1920);
    // The clip is as large as the quad and cuts nothing away, yet having one is enough to leave
    // the band whole.
    clipped.clip = Rect{{0, 0}, {1080, 1920}};
    UiQuad white = Band(0, 1920);
    white.texture = Texture::White();
    struct Case {
        const char* what;
        std::vector<UiQuad> quads;
        float low;  // low == high: nothing open
        float high;
    };
    // Quad order must not matter. In the three-quad case, 100 to 310 touches neither end at first;
    // the others shrink the band to 120 to 300, which it then covers entirely, so one pass in list
    // order would not do.
    const std::vector<Case> cases{
        {"no UI", {}, 0, 1920},
        {"a bar along the bottom", {Band(0, 120)}, 120, 1920},
        {"a panel over the top", {Band(120, 1920)}, 0, 120},
        {"a bar and a panel meeting", {Band(120, 1920), Band(0, 120)}, 0, 0},
        {"a panel reached only once the bar has shrunk the band",
         {Band(100, 310), Band(300, 1920), Band(0, 120)},
         0,
         0},
        {"a strip in the middle", {Band(800, 900)}, 0, 1920},
        {"see-through", {Band(0, 1920, 0.9f)}, 0, 1920},
        {"narrower than the canvas", {Band(0, 1920, 1, 1, 1080)}, 0, 1920},
        {"a picture, whose texels may be see-through", {textured}, 0, 1920},
        {"clipped", {clipped}, 0, 1920},
        {"plain white", {white}, 0, 0},
    };
    for (const Case& c : cases) {
        UiDrawList list;
        for (const UiQuad& q : c.quads) list.Add(q);
        const Rect band = list.OpenBand();
        // With nothing open only the height has a meaning, so the position of the empty band is
        // left unchecked.
        if (c.low == c.high) {
            EXPECT_EQ(band.height(), 0) << c.what;
            continue;
        }
        EXPECT_EQ(band.min.y, c.low) << c.what;
        EXPECT_EQ(band.max.y, c.high) << c.what;
    }
}

}  // namespace
}  // namespace hopline::platform
