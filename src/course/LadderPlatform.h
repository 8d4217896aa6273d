#pragma once
#include "course/PlatformBase.h"
#include "platform/scene/Ref.h"

namespace hopline {

// A straight line from a bottom to a top point that a racer climbs.
class LadderPlatform : public PlatformBase {
public:
    platform::Ref<platform::GameObject> startPosition;
    platform::Ref<platform::GameObject> finishPosition;
    // The climbing speed as a multiple of the racer's run speed.
    float ladderMultiplier = 1;
};

}  // namespace hopline
