#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/render/Display.h"

struct SDL_Window;

namespace hopline::platform {

// An SDL2 window with an OpenGL 3.3 core context. Input events go to Input; frames are paced to the
// target frame rate when vsync does not already hold them back.
class WindowDisplay : public Display {
public:
    static Created Create(const DisplayOptions& options);
    ~WindowDisplay() override;

    DisplayKind kind() const override { return DisplayKind::Window; }
    bool hasGL() const override { return true; }
    int width() const override { return _width; }
    int height() const override { return _height; }
    bool PollEvents() override;
    bool applicationPaused() const override { return !_focused || _minimised; }
    float Present() override;
    std::string rendererName() const override { return _rendererName; }

private:
    WindowDisplay() = default;
    void UpdateSize();
    void OnWindowEvent(std::uint8_t event);
    glm::vec2 ToPixel(int x, int y) const;
    void WaitForFrameDeadline();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _width = 0;
    int _height = 0;
    bool _pace = true;
    bool _vsync = false;
    bool _focused = true;
    bool _minimised = false;
    std::string _rendererName;
    std::uint64_t _lastPresent = 0;
};

}  // namespace hopline::platform
