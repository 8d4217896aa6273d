#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace hopline::platform {
class CapsuleCollider;
}

namespace hopline {

class Controller;

// Sits on a character model and plays a scripted climb whose root movement carries the model (over an obstacle,
// say) while the racer's body waits; at the end the body is moved to where the model arrived.
class RootMotionManager : public platform::Component {
public:
    // A scripted root-motion animation is running.
    bool applyRootMotion = false;
    Controller* control = nullptr;
    // Racer position minus model position on the first frame.
    glm::vec3 controlOffset{0};
    platform::CapsuleCollider* coll = nullptr;

    void Start() override;

    // A "RootMotion" volume was entered: start the climb when none runs, else end it.
    void MotionCollision();
    void StartRootMotion();
    void EndMotion();
    // Told by the scripted state when the animator leaves it.
    void ExitRootMotion();
    void UpdateRootPosition();
    void ResetRootMotion();
    // A reset ends a running climb where it is: the racer stays out of the race and its model goes back over
    // the body.
    void CancelRootMotion();
    // Between the start of a climb and the moment the body takes over again.
    bool IsClimbing() const { return _climbing; }

private:
    // The end-marker watch: looks every frame for a "RootMotion" volume where the model now stands.
    platform::Task CheckCollision();
    bool ModelReachedMarker() const;

    platform::Coroutine _watch;
    bool _climbing = false;
};

}  // namespace hopline
