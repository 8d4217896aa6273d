/*
 * Steps a set of tracks from one clock, either the frame's or the physics step's, and fires the
 * call-backs whose time a track has just crossed. Start binds the tracks, and until then
 * UpdateFunc does nothing; afterwards each step advances one track and fires its call-backs before
 * the next track moves.
 */
#include "presentation/AnimationScript.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Time.h"

namespace hopline {

void AnimationScript::Start() {
    _animationStarted = false;
    for (auto& track : animations) track.Initialize(this, animatePhysics);
    _initialised = true;
    // Overrides a StartAnimation made before Start ran.
    _animationStarted = autoStart;
}

void AnimationScript::Update() {
    if (!animatePhysics) UpdateFunc(platform::Time::deltaTime());
}

void AnimationScript::FixedUpdate() {
    if (animatePhysics) UpdateFunc(platform::Time::deltaTime());
}

void AnimationScript::UpdateFunc(float deltaTime) {
    // Before the first frame the tracks are not bound to their objects yet.
    if (!_animationStarted || !_initialised) return;
    const float dt = deltaTime * speedFactor;
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const float t = animations[i].UpdateTime(dt);
        FireCallbacks(static_cast<int>(i), t, dt);
    }
}

void AnimationScript::FireCallbacks(int track, float time, float dt) {
    // The window is open below and closed above, so neighbouring steps share no point: at time 0.5
    // with dt 0.2 it covers points above 0.3 up to 0.5.
    const float before = std::clamp(time - dt, 0.0f, 1.0f);
    // Collected first: a call-back may register another one.
    std::vector<std::function<void(int)>> due;
    for (const auto& [point, callback] : _animationCallback)
        if (before < point && point <= time) due.push_back(callback);
    for (const auto& callback : due) callback(track);
}

void AnimationScript::ResetAnimation() {
    StopAnimation();
    if (!_initialised) return;
    for (auto& track : animations) track.Reset();
}

void AnimationScript::OnAnimationStep(float time, std::function<void(int)> callback) {
    if (!callback) return;
    auto& slot = _animationCallback[time];
    if (!slot) {
        slot = std::move(callback);
        return;
    }
    slot = [first = std::move(slot), second = std::move(callback)](int track) {
        first(track);
        second(track);
    };
}

}  // namespace hopline
