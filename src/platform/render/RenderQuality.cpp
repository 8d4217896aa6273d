/*
 * Chooses cheaper settings when the renderer's name contains, in matching case, one of the listed
 * software renderers, and the struct's defaults otherwise.
 */
#include "platform/render/RenderQuality.h"

namespace hopline::platform {

bool RenderQuality::IsSoftware(std::string_view rendererName) {
    for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (rendererName.find(software) != std::string_view::npos) return true;
    return false;
}

RenderQuality RenderQuality::For(std::string_view rendererName) {
    if (IsSoftware(rendererName)) return {.samples = 0, .shadowMapSize = 1024, .shadowTaps = 1};
    return {};
}

}  // namespace hopline::platform
