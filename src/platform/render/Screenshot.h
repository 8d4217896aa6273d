#pragma once
#include <string>

namespace hopline::platform {

class Renderer;
class Scene;

// Runs `frames` frames of `scene` at a fixed 1/60 s, so the picture is the same on every run, and writes
// the renderer's last frame as a PNG. Answers the process exit code: 0, or 1 with the reason logged (the
// renderer has no GL, the file could not be written).
int RenderScreenshot(Scene& scene, Renderer& renderer, int frames, const std::string& file);

}  // namespace hopline::platform
