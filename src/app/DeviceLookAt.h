#pragma once
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace hopline {

// A look at the screens as a player with a keyboard or a pad sees them: every frame it touches a key or a button that
// does nothing else, so that device stays the last one used and the screens' button hints show its keys or buttons.
class DeviceLookAt : public platform::Component {
public:
    platform::InputDevice device = platform::InputDevice::Keyboard;

    void Update() override;
};

}  // namespace hopline
