#pragma once
#include <glm/vec3.hpp>

namespace hopline::platform {
class Transform;
}

namespace hopline {

class Controller;

// How the racer looks: the animator fed from the body's velocity, the shown model turned and placed in its lane,
// and the marks over its head. Nothing here moves the body, so a race runs the same with or without it shown.
class RacerLooks {
public:
    explicit RacerLooks(Controller& racer) : _racer(racer) {}

    // The frame's animator feed, step and slide effects, model heading and mark orientation.
    void FeedAnimator();
    void UpdateRotation(const glm::vec3& direction);
    void SetAnimRotation(const glm::vec3& euler);
    void UpdatePlayerPosition();
    void ResetAnimOffset();
    // Crown on, skull on, or both off; the rank label is off with each.
    void ShowMarks(bool crown, bool skull);
    platform::Transform* Model() const;

private:
    Controller& _racer;
};

}  // namespace hopline
