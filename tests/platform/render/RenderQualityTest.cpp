/*
 * Checks that the quality settings follow from the renderer's name: cheap ones for software
 * rendering, fuller ones for a graphics card.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderQuality.h"

namespace hopline::platform {
namespace {

TEST(RenderQuality, SoftwareRenderersDrawWithoutMultisamplingAndWithOneShadowTap) {
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits) (4.5 (Core Profile) Mesa 22.3.6)", "softpipe (3.3)",
                             "Google SwiftShader (4.1)"}) {
        const RenderQuality quality = RenderQuality::For(name);
        EXPECT_EQ(quality.samples, 0) << name;
        EXPECT_EQ(quality.shadowTaps, 1) << name;
        EXPECT_EQ(quality.shadowMapSize, 1024) << name;
    }
}

TEST(RenderQuality, AGraphicsCardSmoothsEdgesAndShadows) {
    // This name also contains "LLVM", so that word alone must not mark a renderer as software.
    const RenderQuality quality = RenderQuality::For("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6) (4.6)");
    EXPECT_EQ(quality.samples, 4);
    EXPECT_EQ(quality.shadowTaps, 4);
    EXPECT_EQ(quality.shadowMapSize, 2048);
}

}  // namespace
}  // namespace hopline::platform
