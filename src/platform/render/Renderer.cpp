#include "platform/render/Renderer.h"

#include <stb_image_write.h>

#include "platform/render/GlRenderer.h"
#include "platform/scene/Log.h"

namespace hopline::platform {

Renderer::Renderer(Scene& scene, Display& display) : _scene(scene), _display(display) {
    if (!display.hasGL()) return;
    std::string error;
    _gl = GlRenderer::Create(error);
    if (!_gl) Log::Error("The renderer could not start: {}", error);
}

Renderer::~Renderer() = default;

void Renderer::Render() {
    if (!_gl) return;
    _gl->Draw(_scene, _display.width(), _display.height(), _display.kind() == DisplayKind::Window);
    ++_framesDrawn;
}

RgbaImage Renderer::ReadFrame() const {
    if (!_gl || _framesDrawn == 0) return {};
    const GlFrameTarget& target = _gl->target();
    return {target.width(), target.height(), target.ReadPixels()};
}

std::string WritePng(const RgbaImage& image, const std::string& file) {
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return "there is no frame to write";
    if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4))
        return "could not write " + file;
    return {};
}

}  // namespace hopline::platform
