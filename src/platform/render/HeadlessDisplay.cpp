/*
 * Keeps the size it is built with and passes it to Input as the screen size.
 */
#include "platform/render/HeadlessDisplay.h"

#include "platform/input/Input.h"

namespace hopline::platform {

HeadlessDisplay::HeadlessDisplay(int width, int height) : _width(width), _height(height) {
    Input::SetScreenSize(width, height);
}

}  // namespace hopline::platform
