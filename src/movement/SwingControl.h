#pragma once
#include <glm/vec3.hpp>

#include "movement/IStopControl.h"
#include "platform/scene/Component.h"

namespace hopline {

class Swing;

// The racer's side of the swing bar: grab, spin and hang, and the release by a jump. The ride itself is still to come:
// until then no operation takes the racer over, so the racer keeps running.
class SwingControl : public platform::Component, public IStopControl {
public:
    glm::vec3 exitForce{0};

    void StartSwing(Swing* /*swing*/) {}
    void ExitSwing() {}
    glm::vec3 GetExitForce() const { return exitForce; }
    void StopControl() override {}
};

}  // namespace hopline
