#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "platform/scene/Component.h"

namespace hopline::platform {
class Collider;
}  // namespace hopline::platform

namespace hopline {

struct RacerParts;
class SlidePlatform;

// Finds out every frame where the racer is (ground, air, a wall going up or sliding down, a slide) with a few
// casts against the ground layers, and writes it into the controller's state and the animator. While a gadget
// carries the racer it stays out of the way: the gadget owns the state until it lets go.
class StateManager : public platform::Component {
public:
    std::shared_ptr<const RacerParts> parts;
    int groundLayerMask = 0;

    void UpdatePlayerState();
    // On the ground: falling no faster than a landing and the ground right below.
    bool CheckGround() const;

private:
    // The collider a ray from the racer's centre straight down meets within `length`, or none.
    platform::Collider* GroundBelow(float length) const;
    platform::Collider* WallAhead() const;
    // The ground probe's length; the slide probe reaches a little further.
    float GroundReach() const;
    void ProbeSlide(platform::Collider* below);
    void Land(platform::Collider* ground);
    // Answers whether the wall took the racer (a climbing state); false lets the airborne branch run.
    bool TouchWall(platform::Collider* wall);
    void Airborne();
    void EnterSlide(SlidePlatform* slide);
    void LeaveSlide();
    bool JustJumped() const;
    float HalfHeight() const;
    float VerticalSpeed() const;
};

}  // namespace hopline
