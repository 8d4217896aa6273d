#pragma once
#include <cstdint>
#include <vector>

namespace hopline::platform {

// Where a frame is drawn: a colour and depth buffer, multisampled when asked, resolved into a plain colour
// buffer that is shown in the window or read back for a screenshot.
class GlFrameTarget {
public:
    // `samples` 0 draws without multisampling; without `depth`, what is drawn is never depth-tested.
    explicit GlFrameTarget(int samples, bool depth = true) : _samples(samples), _hasDepth(depth) {}
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;
    ~GlFrameTarget();

    // Makes the buffers fit the size (a no-op when they do) and binds the one to draw into.
    void Begin(int width, int height);
    // Resolves the samples into the plain buffer (nothing to do without multisampling).
    void Resolve();
    // Stretches the resolved frame over `other`'s whole size, smoothly, and leaves `other` bound for drawing.
    void StretchInto(const GlFrameTarget& other) const;
    // Copies the resolved frame over the window's frame buffer of that size, smoothly where it has to stretch,
    // and leaves the window bound for drawing.
    void CopyToWindow(int width, int height) const;
    // The resolved frame, RGBA rows from the top with alpha forced opaque.
    std::vector<std::uint8_t> ReadPixels() const;
    // Likewise what was drawn into the window's frame buffer since it was last shown.
    static std::vector<std::uint8_t> ReadWindowPixels(int width, int height);
    int width() const { return _width; }
    int height() const { return _height; }

private:
    void Release();

    int _samples = 0;
    bool _hasDepth = true;
    int _width = 0;
    int _height = 0;
    unsigned _msFbo = 0, _msColor = 0;  // only when multisampled
    unsigned _fbo = 0, _color = 0, _depth = 0;
};

}  // namespace hopline::platform
