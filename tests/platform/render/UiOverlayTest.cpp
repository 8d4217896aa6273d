#include <gtest/gtest.h>

#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace hopline::platform {
namespace {

// The UI is drawn over the 3D view in window pixels, its clips cutting what lies outside them.
TEST(UiOverlay, ImagesCoverTheirRectanglesAndMasksCutThem) {
    auto created = Display::Create({.kind = DisplayKind::Offscreen, .width = 108, .height = 192});
    if (!created.display) GTEST_SKIP() << created.error;
    Scene scene;
    auto& renderer = scene.AddSystem<Renderer>(scene, *created.display);
    Canvas* canvas = Canvas::Create(scene);
    RectTransform* left = Canvas::CreateElement(scene, "Left", canvas->transform());
    left->SetAnchors({0, 0}, {0.5f, 1});
    left->SetSizeDelta({0, 0});
    left->SetAnchoredPosition({0, 0});
    left->gameObject()->AddComponent<Image>()->color = Color(1, 0, 0, 1);

    // A mask over the top quarter, holding an image far larger than it.
    RectTransform* mask = Canvas::CreateElement(scene, "Mask", canvas->transform());
    mask->SetAnchors({0, 0.75f}, {1, 1});
    mask->SetSizeDelta({0, 0});
    mask->SetAnchoredPosition({0, 0});
    mask->gameObject()->AddComponent<RectMask>();
    RectTransform* big = Canvas::CreateElement(scene, "Big", mask->transform());
    big->SetSize({5000, 5000});
    big->gameObject()->AddComponent<Image>()->color = Color(0, 0, 1, 1);

    scene.RunFrames(1);
    const RgbaImage frame = renderer.ReadFrame();
    ASSERT_EQ(frame.width, 108);
    auto pixel = [&](int x, int yFromTop) {
        const std::uint8_t* p = &frame.pixels[(static_cast<std::size_t>(yFromTop) * frame.width + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(pixel(20, 150), glm::ivec3(255, 0, 0));  // left half, below the mask
    EXPECT_EQ(pixel(90, 150), glm::ivec3(0, 0, 0));    // right half: nothing, no camera
    EXPECT_EQ(pixel(90, 10), glm::ivec3(0, 0, 255));   // inside the mask
    EXPECT_EQ(pixel(20, 10), glm::ivec3(0, 0, 255));   // the mask's image is drawn later, on top
}

}  // namespace
}  // namespace hopline::platform
