#pragma once
#include "movement/IStopControl.h"
#include "platform/scene/Component.h"

namespace hopline {

class Zipline;

// The racer's side of the zipline: hook-on and ride, and letting go. The ride itself is still to come: until then no
// operation takes the racer over, so the racer keeps running.
class ZiplineControl : public platform::Component, public IStopControl {
public:
    void StartZipline(Zipline* /*zipline*/) {}
    void JumpOnZipline() {}
    void StopControl() override {}
};

}  // namespace hopline
