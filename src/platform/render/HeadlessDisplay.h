#pragma once
#include "platform/render/Display.h"

namespace hopline::platform {

// No window and no GL: the scene runs as it would on screen, and nothing is drawn.
class HeadlessDisplay : public Display {
public:
    HeadlessDisplay(int width, int height);

    DisplayKind kind() const override { return DisplayKind::Headless; }
    bool hasGL() const override { return false; }
    int width() const override { return _width; }
    int height() const override { return _height; }
    bool PollEvents() override { return true; }
    float Present() override { return 1.0f / 60.0f; }

private:
    int _width;
    int _height;
};

}  // namespace hopline::platform
