#pragma once
#include "course/PlatformBase.h"
#include "platform/scene/Ref.h"

namespace hopline {

// A cable a racer hooks on to and rides from its start to its finish point.
class Zipline : public PlatformBase {
public:
    platform::Ref<platform::GameObject> startPosition;
    platform::Ref<platform::GameObject> finishPosition;
    // The ride speed as a multiple of the racer's run speed.
    float speedMultiplier = 1;
};

}  // namespace hopline
