/*
 * Checks the figures scene once through its animation alone and once through the renderer. The
 * first test needs no display and looks at the joint rotations after two frames. The second draws
 * the same scene offscreen and reads the pixels back, and is skipped where no display can be
 * created.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/FiguresScene.h"
#include "platform/anim/Animator.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

using platform::Animator;
using platform::Display;
using platform::DisplayKind;
using platform::RgbaImage;
using platform::Scene;

// Samples every seventh pixel, 28 bytes apart, and packs red, green and blue into one number,
// leaving alpha out. A frame of 135 by 240 has 32400 pixels and so gives 4629 samples.
int DistinctColours(const RgbaImage& image) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 7)
        seen.insert(image.pixels[i] | image.pixels[i + 1] << 8 | image.pixels[i + 2] << 16);
    return static_cast<int>(seen.size());
}

TEST(FiguresSceneTest, EveryFigureStrikesItsPoseWithoutADisplay) {
    Scene scene;
    BuildFiguresScene(scene);
    scene.RunFrames(2);
    const auto animators = scene.FindObjectsOfType<Animator>();
    ASSERT_EQ(animators.size(), 4u);
    for (const Animator* animator : animators) {
        const auto& rotations = animator->pose().rotations;
        // The w of a unit quaternion is the cosine of half its angle, so a value below 0.9999
        // means a turn of more than about 1.6 degrees. The absolute value is taken because q and
        // -q are the same rotation.
        const bool posed =
            std::any_of(rotations.begin(), rotations.end(), [](const glm::quat& q) { return std::abs(q.w) < 0.9999f; });
        EXPECT_TRUE(posed) << animator->gameObject()->name() << " stands in its bind pose: its clip is missing";
    }
}

TEST(FiguresSceneTest, AFrameOfTheFiguresIsFullOfColourAndOpaque) {
    auto created = Display::Create({.kind = DisplayKind::Offscreen, .width = 135, .height = 240});
    if (!created.display) GTEST_SKIP() << created.error;  // the real GL path needs EGL
    platform::Random::InitState(3);
    Scene scene;
    auto& renderer = scene.AddSystem<platform::Renderer>(scene, *created.display);
    BuildFiguresScene(scene);
    scene.RunFrames(2);
    const RgbaImage frame = renderer.ReadFrame();
    ASSERT_EQ(frame.width, 135);
    EXPECT_GT(DistinctColours(frame), 200);
    for (std::size_t i = 3; i < frame.pixels.size(); i += 4) ASSERT_EQ(frame.pixels[i], 255);
}

}  // namespace
}  // namespace hopline
