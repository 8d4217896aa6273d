/*
 * Runs an SDL window with its OpenGL context, turns SDL events into Input calls and paces frames.
 * Create sets everything up in the order SDL needs and returns either a display or an error text.
 * After that, PollEvents drains the event queue and Present swaps, waits and measures the frame.
 * The drawable size kept by UpdateSize is what pointer positions are converted to, and
 * _lastPresent links each frame's deadline and duration to the previous one.
 */
#include "platform/render/WindowDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/render/GlLoader.h"
#include "platform/scene/Time.h"

namespace hopline::platform {
namespace {

// Maps key codes, not physical positions, so letters follow the user's keyboard layout. Keys
// without an entry give nullopt and are dropped by PollEvents.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        // The Android back button acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F3:
            return KeyCode::F3;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_p:
            return KeyCode::P;
        case SDLK_m:
            return KeyCode::M;
        case SDLK_w:
            return KeyCode::W;
        default:
            return std::nullopt;
    }
}

// SDL keeps just the latest error message, so this has to run before another SDL call can replace
// it. In Create the text is built before the half-made display is destroyed.
std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

Display::Created WindowDisplay::Create(const DisplayOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {nullptr, SdlError("no video")};
    // Without a display server SDL falls back to drivers that draw nowhere: a window nobody sees is no window.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A hidden window is allowed on these drivers, since nobody is meant to see it. This exit
    // shuts video down itself because no WindowDisplay exists yet to do so in its destructor.
    if (!options.hidden && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {nullptr, "no display server (set DISPLAY or WAYLAND_DISPLAY, or run with --headless)"};
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer draws into its own buffers
    // High-DPI mode lets the drawable have more pixels than the window has points, which is why
    // ToPixel has to scale.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    // From here on the destructor cleans up: any early return releases what has been created so
    // far and balances the video start above.
    std::unique_ptr<WindowDisplay> display(new WindowDisplay());
    display->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (!display->_window) return {nullptr, SdlError("no window")};
    display->_context = SDL_GL_CreateContext(display->_window);
    if (!display->_context) return {nullptr, SdlError("no OpenGL 3.3 core context")};
    // Loading needs the context that SDL_GL_CreateContext has just made current. An empty string
    // means success.
    if (std::string error = LoadGlFunctions(); !error.empty()) return {nullptr, error};
    // Adaptive vsync first, plain vsync if the driver has none; pacing covers a driver with neither.
    if (options.vsync)
        display->_vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    else
        SDL_GL_SetSwapInterval(0);
    display->_pace = options.pace;
    display->_rendererName = CurrentGlRendererName();
    display->UpdateSize();
    // Starts the clock so that the first Present measures from here and not from counter zero.
    display->_lastPresent = SDL_GetPerformanceCounter();
    return {std::move(display), {}};
}

// The context goes before its window, and video last. The null checks serve a Create that stopped
// half way.
WindowDisplay::~WindowDisplay() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Keeps Input's screen size equal to the drawable size, the space in which pointer positions are
// fed.
void WindowDisplay::UpdateSize() {
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
    Input::SetScreenSize(_width, _height);
}

glm::vec2 WindowDisplay::ToPixel(int x, int y) const {
    // SDL reports window points from the top; the game measures drawable pixels from the bottom.
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const glm::vec2 scale(static_cast<float>(_width) / std::max(windowWidth, 1),
                          static_cast<float>(_height) / std::max(windowHeight, 1));
    // Half a point is added to hit the point's centre. With a 540x960 window on a 1080x1920
    // drawable the scale is 2, so point (0, 0) becomes pixel (1, 1919).
    return {(x + 0.5f) * scale.x, _height - (y + 0.5f) * scale.y};
}

void WindowDisplay::OnWindowEvent(std::uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            break;
        default:
            break;
    }
}

// Returns false once a quit event has been seen, but still handles the rest of the queue.
bool WindowDisplay::PollEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(e.window.event);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events too; their copies as mouse events are skipped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    Input::FeedPointerDown(ToPixel(e.button.x, e.button.y));
                else
                    Input::FeedPointerUp(ToPixel(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) Input::FeedPointerMove(ToPixel(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // SDL gives finger positions as fractions of the window from its top-left, so they
                // scale by the drawable size directly: (0.25, 0.25) on 1080x1920 is (270, 1440).
                const glm::vec2 pixel(e.tfinger.x * _width, (1 - e.tfinger.y) * _height);
                if (e.type == SDL_FINGERDOWN) Input::FeedPointerDown(pixel);
                if (e.type == SDL_FINGERUP) Input::FeedPointerUp(pixel);
                if (e.type == SDL_FINGERMOTION) Input::FeedPointerMove(pixel);
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::FeedScroll({e.wheel.preciseX, e.wheel.preciseY});
                break;
            case SDL_TEXTINPUT:
                Input::FeedText(e.text.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key is reported as pressed once; the system's repeats are dropped.
                if (e.key.repeat) break;
                if (auto key = KeyOf(e.key.keysym.sym)) {
                    if (e.type == SDL_KEYDOWN)
                        Input::FeedKeyDown(*key);
                    else
                        Input::FeedKeyUp(*key);
                }
                break;
            default:
                break;
        }
    }
    return open;
}

void WindowDisplay::WaitForFrameDeadline() {
    const int fps = Time::targetFrameRate();
    // Also keeps a frame rate of zero out of the division below.
    if (!_pace || fps <= 0) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // With vsync the swap itself has waited for the screen: a millisecond of slack keeps the next refresh.
    const double slack = _vsync ? 0.001 : 0.0;
    // At 60 fps the period is 16.7 ms, or 15.7 ms with vsync. The floor of 0 covers targets above
    // 1000 fps, where the slack exceeds the frame.
    const auto period = static_cast<std::uint64_t>(frequency * std::max(1.0 / fps - slack, 0.0));
    // Counted from the end of the last Present, so the frame's own work uses up part of the period
    // and a slow frame does not wait at all.
    const std::uint64_t deadline = _lastPresent + period;
    // Sleep most of the way, then spin the last millisecond so the frame lands on time.
    for (std::uint64_t now = SDL_GetPerformanceCounter(); now < deadline; now = SDL_GetPerformanceCounter()) {
        const double left = static_cast<double>(deadline - now) / frequency;
        // With 10 ms left it sleeps 9 and checks again, as SDL_Delay may overrun; at 2 ms or less
        // the loop spins.
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    }
}

float WindowDisplay::Present() {
    SDL_GL_SwapWindow(_window);
    WaitForFrameDeadline();
    // Read after the wait, so the returned seconds cover work, swap and pacing together.
    // Restarting from the real time means a late frame is not made up for by shorter ones.
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - _lastPresent) / static_cast<double>(SDL_GetPerformanceFrequency());
    _lastPresent = now;
    return static_cast<float>(seconds);
}

}  // namespace hopline::platform
