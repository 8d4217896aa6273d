#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "movement/IStopControl.h"
#include "platform/scene/Component.h"
#include "platform/tasks/Coroutine.h"

namespace hopline {

class PolePlatform;
struct RacerParts;

// The racer's side of the pole: the grip, the slide down under the pole's pull until the ground, and the jump off
// with the pole's exit force.
class PoleControl : public platform::Component, public IStopControl {
public:
    std::shared_ptr<const RacerParts> parts;
    glm::vec3 exitDirection{1, 0, 0};
    glm::vec3 exitForce{0};
    float downSpeed = 0;
    bool moveForceState = false;

    void StartPole(PolePlatform* pole);
    void JumpOnPole();
    void Snap(const PolePlatform& pole);
    void StopControl() override;

private:
    platform::Task Slide();
    void FlattenDepth();

    platform::Coroutine _slide;
};

}  // namespace hopline
