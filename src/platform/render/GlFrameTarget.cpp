#include "platform/render/GlFrameTarget.h"

#include <GL/glew.h>

#include <algorithm>

namespace hopline::platform {

GlFrameTarget::~GlFrameTarget() { Release(); }

void GlFrameTarget::Release() {
    if (!_fbo) return;
    glDeleteFramebuffers(1, &_msFbo);
    glDeleteFramebuffers(1, &_fbo);
    glDeleteRenderbuffers(1, &_msColor);
    glDeleteRenderbuffers(1, &_msDepth);
    glDeleteRenderbuffers(1, &_color);
    _fbo = _msFbo = _msColor = _msDepth = _color = 0;
}

void GlFrameTarget::Begin(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width != _width || height != _height || !_fbo) {
        Release();
        _width = width;
        _height = height;
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        const GLsizei samples = std::clamp(maxSamples, 0, 4);
        glGenRenderbuffers(1, &_msColor);
        glBindRenderbuffer(GL_RENDERBUFFER, _msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &_msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, _msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glGenFramebuffers(1, &_msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, _msFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _msDepth);

        glGenRenderbuffers(1, &_color);
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &_fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _msFbo);
    glViewport(0, 0, _width, _height);
}

void GlFrameTarget::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _fbo);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlFrameTarget::BlitToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> GlFrameTarget::ReadPixels() const {
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(_width) * _height * 4);
    if (!_fbo) return {};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(_width) * 4;
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < _height; ++y)
        std::copy_n(bottomUp.data() + (_height - 1 - y) * row, row, topDown.data() + y * row);
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

}  // namespace hopline::platform
