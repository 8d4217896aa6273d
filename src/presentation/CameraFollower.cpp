/*
 * Moves the camera through a race: SetCamera places it, AnimateCamera flies it in or hands over at
 * once, LateUpdate follows the racer, and WinCam glides it to the winner. followPlayer decides
 * whether LateUpdate moves the camera, so the scripted moves clear it first or on their way. The
 * field of view is fitted to the screen on every late update, following or not.
 */
#include "presentation/CameraFollower.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "movement/Controller.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/tween/TweenSequence.h"
#include "presentation/SmoothDamp.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

// How far out the camera waits for its fly-in.
const glm::vec3 kFlyInDistance{0, 0, 30};

}  // namespace

void CameraFollower::Start() {
    followPlayer = false;
    // SetCamera restores this rotation, so Start has to run before it.
    camDefultEuler = transform()->eulerAngles();
}

// The completion callback captures this, so the sequence must not outlive the component.
void CameraFollower::OnDestroy() { _flyIn.Kill(); }

glm::vec3 CameraFollower::ModelPosition() const {
    Controller* racer = player.Get();
    if (!racer) return transform()->position();
    platform::Animator* model = racer->GetCurrentAnim();
    return model ? model->transform()->position() : racer->transform()->position();
}

glm::vec3 CameraFollower::FollowTarget() const {
    Controller* racer = player.Get();
    glm::vec3 target = ModelPosition() + offset;
    // No look-ahead during an air-boots flight.
    if (racer && racer->GetState() != PlayerState::OnAirBoots) target += racer->GetCamDirection() * moveDistance;
    return target;
}

float CameraFollower::SmoothTime(float distance) const {
    if (distance >= snapDistance) return snapSpeed;
    Controller* racer = player.Get();
    const float multiplier = racer ? racer->GetSpeedMultiplier() : 1.0f;
    // A racer at a standstill factor would divide by nothing; the longest smoothing time serves it.
    if (multiplier <= 0) return 0.3f;
    // A faster racer gets a shorter smoothing time: with speed 0.2, a multiplier of 2 gives 0.1,
    // while 0.5 gives 0.4, clamped to 0.3.
    return std::clamp(speed * (1.0f / multiplier), 0.1f, 0.3f);
}

float CameraFollower::FieldOfViewFor(float aspect, float ownFieldOfView) const {
    if (aspect <= 0 || zDistance <= 0) return ownFieldOfView;
    // Finds the vertical angle that shows minViewWidth at zDistance. A width of 10 at aspect 0.5
    // and distance 10 needs a half height of 10, hence 90 degrees.
    const float halfHeight = minViewWidth / 2 / aspect;
    return std::max(ownFieldOfView, glm::degrees(2 * std::atan(halfHeight / zDistance)));
}

void CameraFollower::FitView() {
    auto* camera = GetComponent<platform::Camera>();
    const glm::ivec2 screen = platform::Input::screenSize();
    if (!camera || screen.y <= 0) return;
    // Remembered once, before the first change; fitting from an already widened view could never
    // narrow it again.
    if (!_ownFieldOfView) _ownFieldOfView = camera->fieldOfView;
    camera->fieldOfView = FieldOfViewFor(static_cast<float>(screen.x) / static_cast<float>(screen.y), *_ownFieldOfView);
}

void CameraFollower::LateUpdate() {
    FitView();
    if (!followPlayer || !player) return;
    const glm::vec3 position = transform()->position();
    // Measured to the model and not to the follow target, so the camera's normal offset counts
    // towards snapDistance.
    const float distance = glm::distance(position, ModelPosition());
    // Set before FollowTarget reads it, since WinCam leaves its own offset behind.
    offset = {0, height, -zDistance};
    transform()->SetPosition(
        SmoothDamp(position, FollowTarget(), velocity, SmoothTime(distance), platform::Time::deltaTime()));
}

void CameraFollower::SetCamera() {
    FitView();
    followPlayer = false;
    // Both running moves end before the camera is placed, or they would pull it away again.
    StopCoroutine(_glide);
    _flyIn.Kill();
    offset = {0, height, -zDistance};
    Controller* racer = player.Get();
    const glm::vec3 spot = ModelPosition() + offset + (racer ? racer->GetCamDirection() : glm::vec3(0)) * moveDistance;
    transform()->SetEulerAngles(camDefultEuler);
    transform()->SetPosition(RemoteConfigController::CameraTween ? spot - kFlyInDistance : spot);
}

void CameraFollower::AnimateCamera() {
    if (!RemoteConfigController::CameraTween) {
        followPlayer = true;
        return;
    }
    followPlayer = false;
    // Expects SetCamera to have left the camera short of its spot by the fly-in distance, which
    // the second move adds back.
    const glm::vec3 from = transform()->position();
    _flyIn.Kill();
    // The first move goes to where the camera already is, so it is a one-second hold before the
    // 0.7-second flight.
    _flyIn = platform::TweenSequence::Create()
                 .Append(platform::Tween::Move(transform(), from, 1.0f))
                 .Append(platform::Tween::Move(transform(), from + kFlyInDistance, 0.7f))
                 .SetLink(this)
                 .OnComplete([this] { followPlayer = true; });
}

void CameraFollower::WinCam(Controller* winner) {
    if (!winner) return;
    offset = {0, 3, -12};
    const glm::vec3 target = winner->transform()->position() + offset + winner->GetCamDirection() * 1.0f;
    StopCoroutine(_glide);
    _glide = StartCoroutine(EndGlide(target));
    followPlayer = false;
}

platform::Task CameraFollower::EndGlide(glm::vec3 target) {
    // Runs until the next course's SetCamera stops it.
    while (true) {
        co_await platform::WaitForEndOfFrame();
        // Covers a share of the remaining way each frame, 0.04 of it at a delta of 0.02, so the
        // glide slows as it nears. The clamp stops a frame longer than half a second from
        // overshooting.
        const float t = std::clamp(2.0f * platform::Time::deltaTime(), 0.0f, 1.0f);
        transform()->SetPosition(glm::mix(transform()->position(), target, t));
    }
}

}  // namespace hopline
