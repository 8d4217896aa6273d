#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace hopline {

// A look at the pause overlay: a moment into the race it walked into, it pauses the race as a player does on the
// keyboard (P) or on a pad (Start), so the overlay's hints show that device's keys or buttons.
class PauseLookAt : public platform::Component {
public:
    // The look-at scenes it knows: pause (the keyboard's hints) and pause-pad (a pad's).
    static bool Knows(const std::string& scene);

    bool pad = false;

    void Update() override;

private:
    int _racingFrames = 0;
    bool _pressed = false;
};

}  // namespace hopline
