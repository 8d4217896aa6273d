#pragma once
#include "platform/render/Display.h"

namespace hopline::platform {

// An OpenGL context with no display server: EGL on Mesa's surfaceless platform (a small pbuffer where
// surfaceless contexts are not offered). The renderer draws into its own frame buffer and frames are read back.
class OffscreenDisplay : public Display {
public:
    static Created Create(const DisplayOptions& options);
    ~OffscreenDisplay() override;

    DisplayKind kind() const override { return DisplayKind::Offscreen; }
    bool hasGL() const override { return true; }
    int width() const override { return _width; }
    int height() const override { return _height; }
    bool PollEvents() override { return true; }
    // Waits until the frame is drawn (nothing shows it), so frame times measure the drawing itself.
    float Present() override;
    std::string rendererName() const override { return _rendererName; }

private:
    OffscreenDisplay() = default;

    void* _display = nullptr;  // EGLDisplay
    void* _context = nullptr;  // EGLContext
    void* _surface = nullptr;  // EGLSurface, when a pbuffer stands in for surfaceless
    int _width = 0;
    int _height = 0;
    std::string _rendererName;
};

}  // namespace hopline::platform
