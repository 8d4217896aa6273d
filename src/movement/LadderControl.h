#pragma once
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

class LadderPlatform;
struct RacerParts;

// The racer's side of the ladder: the latch beside the line and letting go. The climb itself is the controller's
// physics step, which carries a racer on a ladder along its move direction.
class LadderControl : public platform::Component {
public:
    std::shared_ptr<const RacerParts> parts;
    float multiplier = 1;
    // The racer's distance from the ladder line while climbing.
    float offSet = 0.9f;

    void StartLadder(LadderPlatform* ladder);
    void ExitLadder();

private:
    platform::Ref<LadderPlatform> _ladder;
};

}  // namespace hopline
