#pragma once
#include <string_view>

namespace hopline::platform {

// How much the renderer spends on smoothing: a real GPU smooths edges and shadows for nothing much, while a
// software renderer fills every sample and every shadow tap on the processor.
struct RenderQuality {
    int samples = 4;           // multisampling of the frame, 0 for none
    int shadowMapSize = 2048;  // texels on a side of the sun's depth picture
    int shadowTaps = 4;        // filtered taps per lit pixel, each blending four depth comparisons

    // The quality for a GL renderer of that name (GL_RENDERER).
    static RenderQuality For(std::string_view rendererName);
    static bool IsSoftware(std::string_view rendererName);
};

}  // namespace hopline::platform
