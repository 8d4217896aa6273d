/*
 * Turns the requested display kind into a display object. An explicit kind goes straight to its
 * class, whose result is returned as it is. Auto tries a window only where a display server is
 * announced, then falls back to off-screen, and never ends up headless.
 */
#include "platform/render/Display.h"

#include <cstdlib>

#include "platform/render/HeadlessDisplay.h"
#include "platform/render/OffscreenDisplay.h"
#include "platform/render/WindowDisplay.h"

namespace hopline::platform {
namespace {

bool HasDisplayServer() {
    auto set = [](const char* name) {
        // A variable set to an empty string counts as absent.
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

Display::Created Display::Create(const DisplayOptions& options) {
    switch (options.kind) {
        case DisplayKind::Headless:
            return {std::make_unique<HeadlessDisplay>(options.width, options.height), {}};
        case DisplayKind::Window:
            return WindowDisplay::Create(options);
        case DisplayKind::Offscreen:
            return OffscreenDisplay::Create(options);
        case DisplayKind::Auto:
            break;
    }
    if (!HasDisplayServer()) return OffscreenDisplay::Create(options);
    Created window = WindowDisplay::Create(options);
    if (window.display) return window;
    // A display server that will not give a GL window (no GLX, a remote X) still leaves EGL.
    Created offscreen = OffscreenDisplay::Create(options);
    // When both attempts fail, the error keeps the window's reason in front of the off-screen one.
    if (!offscreen.display) offscreen.error = window.error + "; " + offscreen.error;
    return offscreen;
}

}  // namespace hopline::platform
