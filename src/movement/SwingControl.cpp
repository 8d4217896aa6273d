/*
 * Moves the racer round or under a bar by setting its transform from coroutines. StartSwing checks
 * the grab, stores the exit values and starts one of two spins: Spin runs for a set time and then
 * passes on to HangingLoop, while ClassicSpin first draws the racer in and then circles. The loops
 * share swingFinished, which both spins clear at their start and StopControl sets. ExitSwing
 * releases the racer into the air with the gravity stored at the grab.
 */
#include "movement/SwingControl.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "course/Swing.h"
#include "course/SwingRotate.h"
#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Time.h"

namespace hopline {
namespace {

// A spin that would need to turn faster than this (degrees per second) waits one more back-and-forth.
constexpr float kMaxSpinSpeed = 85;

glm::vec3 RotateZ(float degrees, const glm::vec3& v) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)) * v;
}

}  // namespace

// Linear mapping that also extends past the ends: 0.5 from the range -1 to 1 into 0 to 10 gives
// 1.5 / 2 * 10 = 7.5. from1 and to1 must differ.
float SwingControl::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

glm::vec3 SwingControl::GetSwingPosition(const Swing& swing) const {
    glm::vec3 p = swing.transform()->position();
    p.z = 0;
    return p;
}

void SwingControl::StartSwing(Swing* swing) {
    Controller* control = parts ? parts->control : nullptr;
    if (!swing || !control || !control->GetInteractionState()) return;
    // The same bar is not grabbed twice in a row.
    if (control->GetLastPlatform() == swing) return;
    exitForce = swing->GetExitForce();
    exitGravity = swing->GetExitGravity();
    control->ResetAreaForce();
    control->ResetVelocity();
    control->UpdateState(PlayerState::OnSwing);
    control->SetDoubleJumpState(false);
    control->SetAnimBool("OnSwing", true);
    control->SetLastPlatform(swing);
    // A grab always starts the racer's ride afresh.
    StopAllCoroutines();
    if (!useNewAnimation)
        StartCoroutine(ClassicSpin(swing));
    else
        StartCoroutine(Spin(swing, swing->exitDirection.x > 0 ? 1 : -1));
}

float SwingControl::LoopTime(float swingPosition, int hand) {
    // A position of 0.5 gives 0.75 for the right hand and 0.25 for the left.
    const float t = (swingPosition + 1) / 2;
    return hand > 0 ? t : 1 - t;
}

float SwingControl::StartAngle(const Swing& swing) const {
    const glm::vec3 d = swing.transform()->position() - transform()->position();
    float a = glm::degrees(std::atan2(d.x, d.z));
    // atan2 answers from -180 to 180, so -90 becomes 270 and the turn can be counted forward.
    if (a < 0) a += 360;
    return a;
}

// The racer stands at `position` with its up axis towards the bar, turned about z only.
void SwingControl::PlaceAround(const glm::vec3& position, const Swing& swing) {
    transform()->SetPosition(position);
    const glm::vec3 up = swing.transform()->position() - position;
    // A bar straight above gives 0, one towards plus x gives -90; on the bar itself there is no
    // direction, so 0 is used.
    const float z = glm::length(up) > 0 ? glm::degrees(std::atan2(-up.x, up.y)) : 0;
    transform()->SetEulerAngles({0, 0, z});
}

void SwingControl::UpdatePosition(float angle, const Swing& swing, int direction) {
    // The sign mirrors the orbit: at 90 degrees the default offset becomes (0.5, -0.3) for +1 and
    // (-0.5, 0.3) for -1.
    const glm::vec3 p = swing.transform()->position() + RotateZ(static_cast<float>(direction) * angle, swingSpinOffset);
    PlaceAround(p, swing);
}

platform::Task SwingControl::Spin(Swing* bar, int hand) {
    platform::Ref<Swing> swing = bar;
    parts->control->SetAnimRotation(hand > 0 ? glm::vec3(-22, 90, 0) : glm::vec3(-14, -90, 0));
    swingFinished = false;
    const float start = StartAngle(*bar);
    SwingStopData stop = bar->GetStopData();
    const float b = 180 - std::fabs(SwingRotate::GetZEuler({0, 0, stop.stopAngle}));
    // Forward distance from start to b, wrapping past 360 when b lies behind: 90 to 120 is 30, 270
    // to 120 is 210.
    float turn = start <= b ? b - start : 360 - (start - b);
    turn = std::fmod(turn, 360.0f);
    // A stop time of 0 needs an endless speed, which counts as too fast too.
    const bool extraTurn = stop.stopTime <= 0 || turn / stop.stopTime > kMaxSpinSpeed;
    // A turn of 210 in 2 seconds needs 105 per second, so time is added while the turn stays 210.
    if (extraTurn) stop.stopTime += stop.fullTurnTime;
    float timer = 0;
    float angle = start;
    while (!swingFinished && swing && timer < stop.stopTime) {
        const float loopTime = extraTurn ? LoopTime(swing->GetSwingPosition(), hand) : (hand > 0 ? 0.0f : 1.0f);
        parts->control->SetAnimPlay("Swing Loop", 0, loopTime);
        UpdatePosition(angle, *swing, hand);
        angle = start + spinCurve.Evaluate(timer / stop.stopTime) * turn;
        timer += platform::Time::deltaTime();
        co_await platform::WaitForEndOfFrame();
    }
    if (swingFinished || !swing) co_return;
    co_await HangingLoop(swing.Get(), hand);
}

platform::Task SwingControl::HangingLoop(Swing* bar, int hand) {
    platform::Ref<Swing> swing = bar;
    const glm::vec3 offset = hand > 0 ? swingLoopOffset : LeftswingLoopOffset;
    const glm::vec3 move = hand > 0 ? moveOffset : LeftmoveOffset;
    // The spin leaves the racer turned round the bar; hanging below it, it hangs upright.
    transform()->SetRotation(glm::quat(1, 0, 0, 0));
    while (!swingFinished && swing) {
        const float t = LoopTime(swing->GetSwingPosition(), hand);
        // For the right hand the defaults lead from (-0.16, -1.73) at t = 0 to (0.04, -2.03) at t
        // = 1.
        transform()->SetPosition(swing->transform()->position() + offset + t * move);
        parts->control->SetAnimPlay("Swing Loop", 0, t);
        co_await platform::WaitForEndOfFrame();
    }
}

platform::Task SwingControl::ClassicSpin(Swing* bar) {
    platform::Ref<Swing> swing = bar;
    swingFinished = false;
    float angle = 10;
    constexpr float step = 5;
    float timer = 0.75f;
    // Reads angle and swing anew at each call, so it may be called only while swing is set.
    auto target = [&] { return swing->transform()->position() + RotateZ(angle, swingSpeedDefult); };
    // The catch: the racer is drawn onto its orbit over three quarters of a second.
    while (timer > 0 && !swingFinished && swing) {
        const float pull = std::min(1.0f, 30 * platform::Time::deltaTime());
        const glm::vec3 here = transform()->position();
        PlaceAround(here + (target() - here) * pull, *swing);
        timer -= platform::Time::deltaTime();
        angle += step;
        co_await platform::WaitForEndOfFrame();
    }
    while (!swingFinished && swing) {
        PlaceAround(target(), *swing);
        // The racer must be within about 26 degrees of upright; as this spin starts with
        // useNewAnimation off, the hand-over needs the flag to be set during it.
        if (glm::dot(transform()->right(), glm::vec3(1, 0, 0)) > 0.9f && useNewAnimation) {
            co_await HangingLoop(swing.Get(), 1);
            co_return;
        }
        angle += step;
        co_await platform::WaitForEndOfFrame();
    }
}

void SwingControl::ExitSwing() {
    StopAllCoroutines();
    glm::vec3 p = transform()->position();
    p.z = 0;
    transform()->SetPosition(p);
    transform()->SetRotation(glm::quat(1, 0, 0, 0));
    Controller* control = parts->control;
    control->SetAnimBool("OnSwing", false);
    control->UpdateState(PlayerState::OnAir);
    control->DisableMoveForce(exitGravity);
}

// Unlike ExitSwing, this leaves the controller's state, the animation flag and the position as
// they are.
void SwingControl::StopControl() {
    swingFinished = true;
    StopAllCoroutines();
    transform()->SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace hopline
