#pragma once
#include <functional>
#include <map>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "presentation/AnimationData.h"

namespace hopline {

enum class LoopType { Loop = 0, PingPong = 1, Once = 2 };

// A keyframe-free animation of objects: each track moves, rotates or scales one object between two values
// along one shared curve, with delays, loop modes, start and finish call-backs and call-backs at points of
// the shared normalised time. Steps every frame, or every physics step with animatePhysics.
class AnimationScript : public platform::Component {
public:
    std::vector<AnimationData> animations;
    platform::AnimationCurve animationCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    LoopType loopType = LoopType::Loop;
    float speedFactor = 1;
    bool animatePhysics = false;
    bool autoStart = true;
    bool _animationStarted = false;
    std::map<float, std::function<void(int)>> _animationCallback;

    // Tracks keep their state across a stop and a start.
    void StartAnimation() { _animationStarted = true; }
    void StopAnimation() { _animationStarted = false; }
    // Stops, and puts every track back at its start with the curve's value at 0 applied.
    void ResetAnimation();
    // Fires `callback` with the track index whenever a track's time passes `time`; callbacks registered at the
    // same time all run.
    void OnAnimationStep(float time, std::function<void(int)> callback);
    // Advances every track by deltaTime × speedFactor while the animation is started (the frame loop calls it
    // with the frame's or the physics step's delta; tests and tools may call it by hand).
    void UpdateFunc(float deltaTime);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void FireCallbacks(int track, float time, float dt);

    bool _initialised = false;
};

}  // namespace hopline
