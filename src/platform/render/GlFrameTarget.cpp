/*
 * Draws frames into off-screen renderbuffers, multisampled where asked for and supported, and
 * copies them to another target, the window or memory. A frame runs from Begin through the drawing
 * to Resolve, and then to StretchInto, CopyToWindow or ReadPixels. Those three read the
 * single-sample buffer, which under multisampling holds the frame only after Resolve. The GL
 * context must be current throughout, also when a target that holds buffers is destroyed.
 */
#include "platform/render/GlFrameTarget.h"

#include <GL/glew.h>

#include <algorithm>

namespace hopline::platform {
namespace {

unsigned MakeRenderbuffer(GLenum format, int samples, int width, int height) {
    unsigned buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples gives ordinary single-sample storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return buffer;
}

// A frame buffer of a colour and, when given, a depth buffer.
unsigned MakeFramebuffer(unsigned color, unsigned depth) {
    unsigned fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    return fbo;
}

// The frame buffer's colour, RGBA rows from the top with alpha forced opaque.
std::vector<std::uint8_t> ReadFramebuffer(unsigned fbo, int width, int height) {
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // Frame buffer 0 is the window, whose newly drawn frame is in the back buffer until the swap.
    if (fbo == 0) glReadBuffer(GL_BACK);
    // Rows are read without padding, whatever alignment was set before, so they fit the vector
    // exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL delivers the bottom row first: with height 3, output row 0 comes from input row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + (height - 1 - y) * row, row, topDown.data() + y * row);
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

}  // namespace

GlFrameTarget::~GlFrameTarget() { Release(); }

void GlFrameTarget::Release() {
    // A non-zero _fbo means the buffers exist. GL ignores the name 0 on deletion, so unused
    // multisample or depth names need no test.
    if (!_fbo) return;
    glDeleteFramebuffers(1, &_msFbo);
    glDeleteFramebuffers(1, &_fbo);
    glDeleteRenderbuffers(1, &_msColor);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteRenderbuffers(1, &_color);
    _fbo = _msFbo = _msColor = _depth = _color = 0;
}

void GlFrameTarget::Begin(int width, int height) {
    // A size of zero is raised to 1 so the attachments keep a valid size.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Buffers are kept from frame to frame and rebuilt when the size changes or none exist.
    if (width != _width || height != _height || !_fbo) {
        Release();
        _width = width;
        _height = height;
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        const int samples = std::clamp(_samples, 0, static_cast<int>(maxSamples));
        // Depth gets the same sample count as the colour buffer it is attached with, since mixed
        // counts make a frame buffer incomplete.
        if (_hasDepth) _depth = MakeRenderbuffer(GL_DEPTH24_STENCIL8, samples, width, height);
        _color = MakeRenderbuffer(GL_RGBA8, 0, width, height);
        if (samples > 0) {
            _msColor = MakeRenderbuffer(GL_RGBA8, samples, width, height);
            _msFbo = MakeFramebuffer(_msColor, _depth);
            _fbo = MakeFramebuffer(_color, 0);
        } else {
            _fbo = MakeFramebuffer(_color, _depth);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _msFbo ? _msFbo : _fbo);
    glViewport(0, 0, _width, _height);
}

void GlFrameTarget::Resolve() {
    if (!_msFbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _fbo);
    // Averaging samples into single pixels needs source and destination rectangles of equal size.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlFrameTarget::StretchInto(const GlFrameTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._msFbo ? other._msFbo : other._fbo);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, other._width, other._height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // The other target's drawing buffer stays bound, so later draws land on top of the stretched
    // picture; the viewport is left alone.
    glBindFramebuffer(GL_FRAMEBUFFER, other._msFbo ? other._msFbo : other._fbo);
}

void GlFrameTarget::CopyToWindow(int width, int height) const {
    // Equal sizes copy pixel for pixel; otherwise linear filtering smooths the scaling.
    const GLenum filter = width == _width && height == _height ? GL_NEAREST : GL_LINEAR;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

std::vector<std::uint8_t> GlFrameTarget::ReadPixels() const {
    if (!_fbo) return {};
    return ReadFramebuffer(_fbo, _width, _height);
}

std::vector<std::uint8_t> GlFrameTarget::ReadWindowPixels(int width, int height) {
    return ReadFramebuffer(0, width, height);
}

}  // namespace hopline::platform
