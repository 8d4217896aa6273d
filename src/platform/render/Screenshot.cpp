/*
 * Runs a scene, then saves the renderer's last frame as a PNG, turning each failure into a logged
 * reason and exit code 1.
 */
#include "platform/render/Screenshot.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {

int RenderScreenshot(Scene& scene, Renderer& renderer, int frames, const std::string& file) {
    // A count of zero or less still runs one frame, so there can be something to read back.
    scene.RunFrames(std::max(frames, 1));
    if (renderer.framesDrawn() == 0) {
        Log::Error("No screenshot: nothing was drawn (the display has no GL)");
        return 1;
    }
    if (std::string error = WritePng(renderer.ReadFrame(), file); !error.empty()) {
        Log::Error("No screenshot: {}", error);
        return 1;
    }
    return 0;
}

}  // namespace hopline::platform
