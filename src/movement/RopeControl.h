#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "movement/IStopControl.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Coroutine.h"

namespace hopline {

class Rope;
struct RacerParts;

// The racer's side of a rope: the grab of the nearest segment with a push, the climb from segment to segment at a
// speed easing up to the rope's, and letting go with the rope's exit force.
class RopeControl : public platform::Component, public IStopControl {
public:
    std::shared_ptr<const RacerParts> parts;
    float speedMultiplier = 1;
    glm::vec3 exitDirection{1, 0, 0};
    glm::vec3 exitForce{0};
    bool moveForceState = false;
    platform::Ref<Rope> activeRope;
    // The racer's offset from the rope while climbing, away from its running direction.
    glm::vec3 ropeOffset{0.35f, 0, 0};

    void StartRope(Rope* rope);
    void ExitRope();
    void Snap(const Rope& rope);
    void UpdateActiveRope(Rope* rope);
    void StopControl() override;

private:
    platform::Task Climb();

    platform::Coroutine _climb;
};

}  // namespace hopline
