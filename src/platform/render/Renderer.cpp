#include "platform/render/Renderer.h"

#include <stb_image_write.h>

#include <algorithm>

#include "platform/render/GlRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace hopline::platform {
namespace {

// Below about this many pixels across, the racers blur past reading, so a small window is scaled less far.
constexpr float SmallestSceneSide = 480;
// A software renderer holds the frame rate with the scene about this many pixels across: a larger window starts
// there and tries larger after a while, rather than missing frames at full size all the way down to it.
constexpr float SoftwareSceneSide = 540;

}  // namespace

Renderer::Renderer(Scene& scene, Display& display) : _scene(scene), _display(display) {
    if (!display.hasGL()) return;
    std::string error;
    const RenderQuality quality = RenderQuality::For(display.rendererName());
    Log::Info("drawing on {} with {}x multisampling, a {} px shadow map and {} shadow taps", display.rendererName(),
              quality.samples, quality.shadowMapSize, quality.shadowTaps);
    _gl = GlRenderer::Create(quality, error);
    if (!_gl) Log::Error("The renderer could not start: {}", error);
    if (display.kind() == DisplayKind::Window && RenderQuality::IsSoftware(display.rendererName()))
        _scale.StartAt(SoftwareSceneSide /
                       static_cast<float>(std::max(std::min(display.width(), display.height()), 1)));
}

Renderer::~Renderer() = default;

void Renderer::Render() {
    if (!_gl || _held) return;
    const int width = _display.width();
    const int height = _display.height();
    const bool window = _display.kind() == DisplayKind::Window;
    _gl->Draw(_scene, width, height, window ? WindowSceneScale(width, height) : 1.0f, window);
    ++_framesDrawn;
}

float Renderer::WindowSceneScale(int width, int height) {
    const auto now = std::chrono::steady_clock::now();
    if (_framesDrawn > 0 && Time::targetFrameRate() > 0)
        _scale.Add(std::chrono::duration<float>(now - _lastRender).count(), 1.0f / Time::targetFrameRate());
    _lastRender = now;
    const float floor = SmallestSceneSide / static_cast<float>(std::max(std::min(width, height), 1));
    return std::clamp(_scale.value(), std::min(floor, 1.0f), 1.0f);
}

bool Renderer::DrawPicture(const Camera& camera, const GameObject& subject, Texture& picture) {
    if (!_gl) return false;
    _gl->DrawPicture(camera, subject, picture);
    return true;
}

RgbaImage Renderer::ReadFrame() const {
    if (!_gl || _framesDrawn == 0) return {};
    return _gl->ReadFrame();
}

std::string WritePng(const RgbaImage& image, const std::string& file) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return "there is no frame to write";
    if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4))
        return "could not write " + file;
    return {};
}

}  // namespace hopline::platform
