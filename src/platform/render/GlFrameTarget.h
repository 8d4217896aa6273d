#pragma once
#include <cstdint>
#include <vector>

namespace hopline::platform {

// Where a frame is drawn: a multisampled colour and depth buffer, resolved into a plain colour buffer that
// is shown in the window or read back for a screenshot.
class GlFrameTarget {
public:
    GlFrameTarget() = default;
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;
    ~GlFrameTarget();

    // Makes the buffers fit the size (a no-op when they do) and binds the multisampled one for drawing.
    void Begin(int width, int height);
    // Resolves the samples into the plain buffer.
    void Resolve();
    // Copies the resolved frame to the window's own frame buffer.
    void BlitToWindow() const;
    // The resolved frame, RGBA rows from the top with alpha forced opaque.
    std::vector<std::uint8_t> ReadPixels() const;
    int width() const { return _width; }
    int height() const { return _height; }

private:
    void Release();

    int _width = 0;
    int _height = 0;
    unsigned _msFbo = 0, _msColor = 0, _msDepth = 0;
    unsigned _fbo = 0, _color = 0;
};

}  // namespace hopline::platform
