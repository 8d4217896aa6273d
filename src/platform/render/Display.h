#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hopline::platform {

// Where frames go. A window (SDL2 with an OpenGL 3.3 core context), an off-screen GL context without any
// display server (EGL, surfaceless), or nothing at all: the headless kind for tests and simulations, which
// runs the same scene with no GL.
enum class DisplayKind {
    Auto,  // a window when a display server is there ($DISPLAY or $WAYLAND_DISPLAY), else off-screen
    Window,
    Offscreen,
    Headless,
};

struct DisplayOptions {
    DisplayKind kind = DisplayKind::Auto;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    bool pace = true;     // hold frames to Time::targetFrameRate when vsync does not
    bool hidden = false;  // a window that is not shown (screenshots under a display server)
    std::string title = "Hopline";
};

// An RGBA8 image, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class Display {
public:
    virtual ~Display() = default;

    // The display asked for, or an error text (no display server, no EGL, GL too old...). Never throws.
    struct Created {
        std::unique_ptr<Display> display;
        std::string error;
    };
    static Created Create(const DisplayOptions& options);

    virtual DisplayKind kind() const = 0;
    virtual bool hasGL() const = 0;
    // The drawable size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Reads window and input events into Input; answers false once the window has been asked to close.
    virtual bool PollEvents() = 0;
    // The player has left the game for now: its window is minimised or has lost the focus.
    virtual bool applicationPaused() const { return false; }
    // Shows the frame drawn (window), waiting for the target frame rate (Time::targetFrameRate) when vsync
    // does not pace it; answers the real seconds since the previous Present (1/60 off-screen and headless).
    virtual float Present() = 0;
    // The GL renderer's name ("llvmpipe (LLVM 15.0.6, 256 bits)"), empty without GL.
    virtual std::string rendererName() const { return {}; }
};

}  // namespace hopline::platform
