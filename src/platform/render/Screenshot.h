#pragma once
#include <string>

#include "platform/render/Display.h"

namespace hopline::platform {

class Scene;

struct ScreenshotOptions {
    std::string file;
    int frames = 1;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    DisplayKind kind = DisplayKind::Auto;  // a window under a display server, else off-screen EGL
};

// Runs `options.frames` frames of `scene` on a GL display of the given size and writes the last one as a PNG.
// Answers the process exit code: 0, or 1 with the reason logged (no GL could be made, the file not written).
int RenderScreenshot(Scene& scene, const ScreenshotOptions& options);

}  // namespace hopline::platform
