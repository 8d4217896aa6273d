#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Rigidbody;
}

namespace hopline {

class AnimationScript;

enum class AnimationType { Move = 0, Rotate = 1, Scale = 2 };
enum class AnimState { Started = 0, Running = 1, Finished = 2 };

// One track of a property animation: moves, rotates or scales one object from a start value to a
// destination value along the owning script's curve, with delays at both ends.
class AnimationData {
public:
    AnimationScript* _baseScript = nullptr;
    platform::Transform* transform = nullptr;
    AnimState _animState = AnimState::Started;
    AnimationType animationType = AnimationType::Move;
    glm::vec3 startValue{0};
    glm::vec3 destValue{0};
    glm::vec3 currentValue{0};
    glm::vec3 _animDistance{0};
    std::function<void()> onAnimationStarted;
    std::function<void()> onAnimationFinished;
    float _animTime = 0;
    int destAnimTime = 1;
    float timeOffset = 0;
    bool incremental = false;
    bool useDestValueAsDelta = false;
    bool localSpace = true;
    float delayOnStart = 0;
    float delayOnFinish = 0;
    float _currentDelayTime = 0;
    platform::Ref<platform::Rigidbody> _rigidbody;

    // Binds the track to its script and reads the object's value; see the script for the rules.
    void Initialize(AnimationScript* script, bool animatePhysics);
    // The track's time advanced by `dt`; answers the normalised time to fire step callbacks against.
    float UpdateTime(float dt);
    // The unclamped linear interpolation from startValue to destValue.
    glm::vec3 Evaluate(float animStep) const;
    // Sets the object to Evaluate(factor).
    void Apply(float factor);
    // Back to the start: state Started, no delay spent, time 0 heading forward, the curve's value at 0 applied.
    void Reset();

private:
    void Finish();
    float Curve(float time) const;
    glm::vec3 ReadValue() const;
    void WriteValue(const glm::vec3& value);
    void WriteThroughBody(platform::Rigidbody& body, const glm::vec3& value);

    // The animated object, so a track whose object was destroyed only lets its time run.
    platform::Ref<platform::GameObject> _target;
};

}  // namespace hopline
