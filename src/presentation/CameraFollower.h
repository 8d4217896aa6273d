#pragma once
#include <glm/vec3.hpp>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace hopline {

class Controller;

// On the main camera: looks at the course from the side, a little ahead of the player's racer, and eases after
// it every frame. It can fly in at the start of a race and glides to a close-up of the winner at its end.
class CameraFollower : public platform::Component {
public:
    platform::Ref<Controller> player;
    float speed = 0.4f;
    float zDistance = 30;
    float height = 4;
    float moveDistance = 4;
    float snapDistance = 40;
    float snapSpeed = 0.1f;
    glm::vec3 offset{0};
    glm::vec3 velocity{0};
    glm::vec3 camDefultEuler{0};
    bool followPlayer = false;
    // The narrowest width of course plane the view shows, in world units: a tall window widens the lens so the
    // racer still sees what comes; a wide one keeps the camera's own field of view.
    float minViewWidth = 0;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetCamera();
    void AnimateCamera();
    void WinCam(Controller* winner);
    void ChangeZDistance(float value) { zDistance = value; }

    // The smoothing time of this frame's follow: shorter for a faster racer, short when far behind.
    float SmoothTime(float distance) const;
    // Where the camera aims to stand for the followed racer now.
    glm::vec3 FollowTarget() const;
    // The vertical field of view that shows `minViewWidth` of the course plane on a screen of this aspect.
    float FieldOfViewFor(float aspect, float ownFieldOfView) const;

private:
    platform::Task EndGlide(glm::vec3 target);
    glm::vec3 ModelPosition() const;
    void FitView();

    std::optional<float> _ownFieldOfView;  // the camera's field of view as the scene set it
    platform::Coroutine _glide;
    platform::Tween _flyIn;
};

}  // namespace hopline
