#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "movement/IStopControl.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Coroutine.h"

namespace hopline {

class AirBootsPlatform;
struct RacerParts;

// The racer's side of the air-boots pad: the take-off on a growing lift, the hover bobbing round a height over the
// pad while the racer turns to the exit side, and the jump off with the pad's exit vector.
class AirBootsControl : public platform::Component, public IStopControl {
public:
    std::shared_ptr<const RacerParts> parts;
    platform::Ref<AirBootsPlatform> airBoots;
    float gravity = 35;
    float airForcePower = 0;
    float forceAcceleration = 0;
    float maxAirForce = 0;
    float exitPosition = 0;
    float currentGravity = 0;

    void StartAirBoots(AirBootsPlatform* pad);
    void JumpOnAirBoots();
    void SetXVelocity();
    void StopControl() override;
    static glm::vec3 ClampY(const glm::vec3& vector) { return {vector.x, 0, 0}; }
    float GetDistancePower() const;
    static float Remap(float value, float from1, float to1, float from2, float to2);

    const glm::vec3& exitForce() const { return _exitForce; }
    const glm::vec3& exitDirection() const { return _exitDirection; }
    bool moveForceState() const { return _moveForceState; }

private:
    platform::Task Lift();
    platform::Task Turn(glm::vec3 startDirection);
    float Grown(float force) const;

    glm::vec3 _exitForce{0};
    glm::vec3 _exitDirection{1, 0, 0};
    bool _moveForceState = false;
    platform::Coroutine _lift;
    platform::Coroutine _turn;
};

}  // namespace hopline
