#include <gtest/gtest.h>

#include "platform/render/Display.h"
#include "platform/render/FontAsset.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {
namespace {

// Drawn through GL, a glyph stands upright where its label is: the bar of a "T" is at its top.
TEST(LabelRender, GlyphsFromTheAtlasAreDrawnUprightInTheirLabel) {
    if (FontAsset::Latin()->isBlank()) GTEST_SKIP() << "Noto Sans is not installed";
    auto created = Display::Create({.kind = DisplayKind::Offscreen, .width = 270, .height = 480});
    if (!created.display) GTEST_SKIP() << created.error;
    Scene scene;
    auto& renderer = scene.AddSystem<Renderer>(scene, *created.display);
    Canvas* canvas = Canvas::Create(scene);
    RectTransform* rect = Canvas::CreateElement(scene, "Label", canvas->transform());
    rect->SetAnchors({0, 0.5f}, {0.5f, 1});  // the top-left quarter of the screen
    rect->SetSizeDelta({0, 0});
    auto* label = rect->gameObject()->AddComponent<Label>();
    label->SetText("T");
    label->fontSize = 500;

    scene.RunFrames(1);
    const RgbaImage frame = renderer.ReadFrame();
    ASSERT_EQ(frame.width, 270);
    glm::ivec2 low(frame.width, frame.height), high(-1);
    auto lit = [&](int x, int y) { return frame.pixels[(static_cast<std::size_t>(y) * frame.width + x) * 4] > 128; };
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (lit(x, y)) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
    ASSERT_GE(high.x, 0) << "nothing drawn";
    EXPECT_LE(high.x, 135);
    EXPECT_LE(high.y, 240) << "in the top half (rows from the top)";
    const glm::vec2 centre = glm::vec2(low + high) * 0.5f;
    EXPECT_NEAR(centre.x, 67.5f, 12);
    EXPECT_NEAR(centre.y, 120, 20);
    // The top row of the glyph is lit right across; its bottom row only under the stem.
    int top = 0, bottom = 0;
    for (int x = low.x; x <= high.x; ++x) {
        top += lit(x, low.y + 2);
        bottom += lit(x, high.y - 2);
    }
    EXPECT_GT(top, 2 * bottom);
}

}  // namespace
}  // namespace hopline::platform
