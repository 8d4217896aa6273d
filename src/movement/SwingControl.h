#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "movement/IStopControl.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Component.h"

namespace hopline {

class Swing;
struct RacerParts;

// The racer's side of the swing bar: the grab, the spin round the bar timed to end on the exit side, the hanging
// loop scrubbed by the swing's position, the classic endless spin, and the release by a jump.
class SwingControl : public platform::Component, public IStopControl {
public:
    std::shared_ptr<const RacerParts> parts;
    glm::vec3 swingLoopOffset{-0.16f, -1.73f, 0};
    glm::vec3 swingSpinOffset{-0.3f, -0.5f, 0};
    glm::vec3 swingSpeedDefult{-0.3f, -0.5f, 0};
    glm::vec3 exitForce{0};
    float exitGravity = 0;
    bool useNewAnimation = true;
    bool swingFinished = false;
    glm::vec3 moveOffset{0.2f, -0.3f, 0};
    glm::vec3 LeftswingLoopOffset{-0.16f, -1.73f, 0};
    glm::vec3 LeftmoveOffset{-0.16f, -1.73f, 0};
    platform::AnimationCurve spinCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void StartSwing(Swing* swing);
    void ExitSwing();
    glm::vec3 GetExitForce() const { return exitForce; }
    void StopControl() override;
    static float Remap(float value, float from1, float to1, float from2, float to2);
    glm::vec3 GetSwingPosition(const Swing& swing) const;

private:
    // +1 for the right-hand spin and loop, -1 for the left-hand ones.
    platform::Task Spin(Swing* swing, int hand);
    platform::Task HangingLoop(Swing* swing, int hand);
    platform::Task ClassicSpin(Swing* swing);
    void UpdatePosition(float angle, const Swing& swing, int direction);
    void PlaceAround(const glm::vec3& position, const Swing& swing);
    // The "Swing Loop" time for the swing's position: 0 to 1 along the right hand, mirrored for the left.
    static float LoopTime(float swingPosition, int hand);
    float StartAngle(const Swing& swing) const;
};

}  // namespace hopline
