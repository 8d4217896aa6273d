#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace hopline::platform {
enum class ForceMode;
class Rigidbody;
}  // namespace hopline::platform

namespace hopline {

class Controller;

// The racer's motor: the run step with its own gravity, the forces and velocity changes, forward drive switched
// off while something throws the racer, and the movement simulation's hooks. It moves the body and nothing else;
// the racer's movement state it reads and writes is the controller's.
class RacerMotor {
public:
    explicit RacerMotor(Controller& racer) : _racer(racer) {}

    // One physics step of a racer in the race.
    void Step(float timeStep);
    // The downward pull of this step: growing the longer the racer slides down a wall.
    float GetGravity() const;

    void AddForce(const glm::vec3& force, platform::ForceMode mode);
    void ResetVelocity();
    void ResetXVelocity();
    void ResetYVelocity();
    void SetAfterMotionSpeed(float speed);
    void SetVelocityDirection(int direction);
    void DisableMoveForce(float disabledGravity);
    void StopWaitingForGround();
    void CheckStopped();
    void CheckFirstTouch();
    void TrampolineLaunch(const glm::vec3& jumpDirection);

    void SimulatePhysics(float timeStep);
    void SimulateJump(float power);
    void SwingJumpSimulate(const glm::vec3& force);

private:
    void RunStep(float timeStep, float pull);
    platform::Rigidbody& Body() const;
    platform::Task WaitForGround();

    Controller& _racer;
    platform::Coroutine _waitForGround;
};

}  // namespace hopline
