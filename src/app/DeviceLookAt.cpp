#include "app/DeviceLookAt.h"

namespace hopline {

using platform::Input;

// Let go and pressed again, as a held key or button is no new press and would leave the device as it was.
void DeviceLookAt::Update() {
    if (device == platform::InputDevice::Pad) {
        Input::FeedPadButtonUp(platform::PadButton::West);
        Input::FeedPadButtonDown(platform::PadButton::West);
    } else if (device == platform::InputDevice::Keyboard) {
        Input::FeedKeyUp(platform::KeyCode::F1);
        Input::FeedKeyDown(platform::KeyCode::F1);
    }
}

}  // namespace hopline
