/*
 * Drives a pendulum with a coroutine and forecasts when it reaches an end by stepping the same
 * motion without moving the object. Start picks the first target, times a full turn and launches
 * RotationLoop, which from then on updates the angle, targetAngle and startDirection that
 * StopDataFor reads. Direction 1 heads for startEular.z, so that has to be the larger of the two
 * ends.
 */
#include "course/SwingRotate.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "course/GadgetPathSimulation.h"
#include "course/Swing.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace hopline {
namespace {

// A rotator whose speed curve falls to 0 would never arrive; the estimate gives up after this many steps.
constexpr int kMaxSimulatedSteps = 100000;

}  // namespace

void SwingRotate::Start() {
    swingPart = GetComponentInChildren<Swing>();
    targetAngle = startDirection == 1 ? startEular.z : finishEular.z;
    CalculateFulltime();
    StartCoroutine(RotationLoop());
}

Swing* SwingRotate::SwingPart() {
    if (!swingPart) swingPart = GetComponentInChildren<Swing>();
    return swingPart.Get();
}

// Brings an angle into -180 to 180, so that 350 becomes -10 and compares properly with a negative
// end.
float SwingRotate::GetZEuler(const glm::vec3& euler) {
    float z = euler.z;
    while (z > 180) z -= 360;
    while (z < -180) z += 360;
    return z;
}

// Strict, so standing exactly on the target is not past it. Turning in direction -1 towards -60,
// an angle of -61 gives (-1) × (-1) = 1, which is past.
bool SwingRotate::IsPast(float zEuler, float target, int direction) {
    return (GetZEuler({0, 0, zEuler}) - target) * static_cast<float>(direction) > 0;
}

// Measured against the positive end: with ends at 60 and -60, 30 gives 0.5 and -60 gives -1.
float SwingRotate::GetSwingPosition() const {
    const float end = finishEular.z > 0 ? finishEular.z : startEular.z;
    return GetZEuler(transform()->localEulerAngles()) / end;
}

// The curve is read at the angle's share of startEular.z, which must not be 0. Forecasts overwrite
// swingSpeed just as real turning does.
float SwingRotate::SwingSpeed(const glm::vec3& euler) {
    swingSpeed = speed * speedCurve.Evaluate(GetZEuler(euler) / startEular.z);
    return swingSpeed;
}

// Tests before it turns, as RotationLoop does, so the step after crossing counts too. With a flat
// curve of 1, speed 90 and frames of 0.02 s, 60 to -60 takes 68 steps, or 1.36 s. The current
// frame's length stands for the coming ones.
float SwingRotate::Simulate(glm::vec3 currentEuler, float target, int currentDirection) {
    if (IsPast(currentEuler.z, target, currentDirection)) return 0;
    const float dt = platform::Time::deltaTime();
    float time = 0;
    for (int step = 0; step < kMaxSimulatedSteps; ++step) {
        const float stepSpeed = SwingSpeed(currentEuler);
        const bool past = IsPast(currentEuler.z, target, currentDirection);
        currentEuler.z += static_cast<float>(currentDirection) * stepSpeed * dt;
        time += dt;
        if (past) break;
    }
    return time;
}

// Adds to the field, so a single call, made from Start, gives the time of one turn.
void SwingRotate::CalculateFulltime() {
    fullTurnTime += Simulate(startEular, finishEular.z, -1) + Simulate(finishEular, startEular.z, 1);
}

SwingStopData SwingRotate::CalculateStopTime() {
    Swing* bar = SwingPart();
    return StopDataFor(bar ? bar->exitDirection.x : 1);
}

// An exit towards +x stops at the negative end. At 20 degrees and heading for 60, with the other
// end at -60, that means 40 degrees up and then 120 back.
SwingStopData SwingRotate::StopDataFor(float exitX) {
    const float stop = exitX > 0 ? GetNegativeStopPosition() : GetPozitiveStopPosition();
    float time = 0;
    glm::vec3 euler = transform()->localEulerAngles();
    int direction = startDirection;
    // Heading for the other end first: the rotator must reach it and come back.
    if (stop != targetAngle) {
        time = Simulate(euler, targetAngle, direction);
        // RotationLoop snaps onto the end, so the way back is timed from there without overshoot.
        euler = {0, 0, targetAngle};
        direction = -direction;
    }
    time += Simulate(euler, stop, direction);
    return {stop, time, fullTurnTime};
}

platform::Task SwingRotate::RotationLoop() {
    while (true) {
        bool finished = IsPast(transform()->localEulerAngles().z, targetAngle, startDirection);
        while (!finished) {
            const glm::vec3 euler = transform()->localEulerAngles();
            const float stepSpeed = SwingSpeed(euler);
            finished = IsPast(euler.z, targetAngle, startDirection);
            transform()->SetLocalEulerAngles(
                {euler.x, euler.y,
                 euler.z + static_cast<float>(startDirection) * stepSpeed * platform::Time::deltaTime()});
            co_await platform::WaitForEndOfFrame();
            co_await platform::WaitUntil([this] { return !isPaused; });
        }
        co_await platform::WaitForEndOfFrame();
        co_await platform::WaitUntil([this] { return !isPaused; });
        const glm::vec3 euler = transform()->localEulerAngles();
        // Removes the overshoot before turning back, so it does not build up from swing to swing.
        transform()->SetLocalEulerAngles({euler.x, euler.y, targetAngle});
        startDirection = -startDirection;
        targetAngle = targetAngle == finishEular.z ? startEular.z : finishEular.z;
    }
}

// At jumpRange 0.5 the hang offset (-0.3, -0.5) turns by 90 degrees to (0.5, -0.3).
glm::vec3 SwingRotate::GetJumpPosition() {
    Swing* bar = SwingPart();
    const glm::vec3 at = bar ? bar->transform()->position() : transform()->position();
    const glm::quat turn = glm::angleAxis(glm::radians(jumpRange * 180.0f), glm::vec3(0, 0, 1));
    return at + turn * glm::vec3(-0.3f, -0.5f, 0);
}

void SwingRotate::CalculateJumpPath() {
    GadgetPathSimulation* simulation = GadgetPathSimulation::For("swing");
    Swing* bar = SwingPart();
    if (!simulation || !bar) return;
    jumpPath = simulation->SwingSimulation(GetJumpPosition(), *bar);
    simulation->ResetPlayer();
}

}  // namespace hopline
