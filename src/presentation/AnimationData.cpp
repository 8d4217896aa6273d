/*
 * Plays one animation track as a small state machine: wait at the start, run, wait at the far end.
 * Initialize must come first, since it binds the object, and the optional body, that later writes
 * go to. Each UpdateTime call then yields a normalised time, which the script's curve turns into a
 * factor between the two end values, and the result goes to the transform or through the body. On
 * reaching an end, Finish lets the script's loop type pick the next state and direction.
 */
#include "presentation/AnimationData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "presentation/AnimationScript.h"

namespace hopline {
namespace {

// The remainder keeps the sign of the angle, so -90 stays -90.
glm::vec3 Modulo360(const glm::vec3& v) {
    return {std::fmod(v.x, 360.0f), std::fmod(v.y, 360.0f), std::fmod(v.z, 360.0f)};
}

// A zero divisor leaves that component undivided, so a parent flattened on one axis gives no
// infinity: 6 over 2 is 3, 6 over 0 stays 6.
glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
    return {b.x != 0 ? a.x / b.x : a.x, b.y != 0 ? a.y / b.y : a.y, b.z != 0 ? a.z / b.z : a.z};
}

}  // namespace

void AnimationData::Initialize(AnimationScript* script, bool animatePhysics) {
    _baseScript = script;
    // Taken before the delta shift below, which adds the same base to both ends and so leaves this
    // distance valid.
    _animDistance = destValue - startValue;
    _target = transform ? transform->gameObject() : nullptr;
    if (animatePhysics && _target) {
        platform::Rigidbody* body = _target->GetComponent<platform::Rigidbody>();
        if (!body) body = _target->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        _rigidbody = body;
    }
    if (useDestValueAsDelta && _target) {
        // With the object at 2, a track from 0 to 5 becomes 2 to 7. The fields themselves change,
        // so a second call would shift the track again.
        const glm::vec3 base = ReadValue();
        startValue += base;
        destValue += base;
    }
    // The offset shortens the first pass only; Loop and Reset both go back to 0.
    _animTime = timeOffset;
    destAnimTime = 1;
}

float AnimationData::Curve(float time) const { return _baseScript ? _baseScript->animationCurve.Evaluate(time) : time; }

float AnimationData::UpdateTime(float dt) {
    switch (_animState) {
        case AnimState::Started:
            // With a delay of 0.5 and steps of 0.2, three steps wait, the fourth starts the run
            // and the fifth is the first to move the time. Answering 0 meanwhile keeps the step
            // call-backs silent.
            if (_currentDelayTime < delayOnStart) {
                _currentDelayTime += dt;
                Apply(Curve(0));
                return 0;
            }
            if (onAnimationStarted) onAnimationStarted();
            _animState = AnimState::Running;
            _currentDelayTime = 0;
            Apply(Curve(_animTime));
            return _animTime;
        case AnimState::Finished:
            if (_currentDelayTime < delayOnFinish) {
                _currentDelayTime += dt;
                Apply(Curve(1));
                return 0;
            }
            _animState = AnimState::Running;
            _currentDelayTime = 0;
            Apply(Curve(_animTime));
            // No time passed on this step, so no step call-back point is crossed either.
            return 0;
        case AnimState::Running:
            break;
    }
    // The normalised time grows by dt itself, so a full pass lasts one second at speed factor 1.
    // The clamp lands it exactly on the end: 0.95 plus 0.1 gives 1.
    _animTime = std::clamp(_animTime + (destAnimTime == 1 ? dt : -dt), 0.0f, 1.0f);
    // Only a difference of 0 is below the smallest positive float, so this is an exact comparison
    // that relies on the clamp above.
    if (std::abs(_animTime - static_cast<float>(destAnimTime)) < std::numeric_limits<float>::denorm_min()) Finish();
    Apply(Curve(_animTime));
    return _animTime;
}

void AnimationData::Finish() {
    if (onAnimationFinished) onAnimationFinished();
    switch (_baseScript ? _baseScript->loopType : LoopType::Once) {
        case LoopType::PingPong:
            // Both ends honour their delays: the far end in Finished, the near end in Started.
            if (destAnimTime == 1) {
                _animState = AnimState::Finished;
                destAnimTime = 0;
            } else {
                _animState = AnimState::Started;
                destAnimTime = 1;
            }
            break;
        case LoopType::Loop:
            _animState = AnimState::Started;
            _animTime = 0;
            if (incremental) {
                // Each pass picks up where the last one ended: 0 to 90 is followed by 90 to 180,
                // and a pass ending at 360 by 0 to 90, which keeps the angles small.
                startValue = Modulo360(destValue);
                destValue = startValue + _animDistance;
            }
            break;
        case LoopType::Once:
            // The track stays at its end, running, so it finishes again on every later step.
            break;
    }
}

glm::vec3 AnimationData::Evaluate(float animStep) const { return startValue + (destValue - startValue) * animStep; }

void AnimationData::Apply(float factor) {
    currentValue = Evaluate(factor);
    // The transform is a raw pointer, so it is touched only while its object still exists.
    if (_target) WriteValue(currentValue);
}

void AnimationData::Reset() {
    _animState = AnimState::Started;
    _currentDelayTime = 0;
    _animTime = 0;
    destAnimTime = 1;
    Apply(Curve(0));
}

glm::vec3 AnimationData::ReadValue() const {
    switch (animationType) {
        case AnimationType::Move:
            return localSpace ? transform->localPosition() : transform->position();
        case AnimationType::Rotate:
            return localSpace ? transform->localEulerAngles() : transform->eulerAngles();
        case AnimationType::Scale:
            return localSpace ? transform->localScale() : transform->lossyScale();
    }
    return glm::vec3(0);
}

void AnimationData::WriteValue(const glm::vec3& value) {
    if (platform::Rigidbody* body = _rigidbody.Get()) {
        WriteThroughBody(*body, value);
        return;
    }
    switch (animationType) {
        case AnimationType::Move:
            localSpace ? transform->SetLocalPosition(value) : transform->SetPosition(value);
            break;
        case AnimationType::Rotate:
            localSpace ? transform->SetLocalEulerAngles(value) : transform->SetEulerAngles(value);
            break;
        case AnimationType::Scale: {
            const platform::Transform* parent = transform->parent();
            // A world scale of 6 under a parent scaled by 2 is written as a local scale of 3.
            transform->SetLocalScale(localSpace || !parent ? value : SafeDivide(value, parent->lossyScale()));
            break;
        }
    }
}

// A kinematic body is moved through the physics engine, so what it pushes feels the motion; local values are
// turned into the world pose that puts the object at them.
void AnimationData::WriteThroughBody(platform::Rigidbody& body, const glm::vec3& value) {
    const platform::Transform* parent = transform->parent();
    switch (animationType) {
        case AnimationType::Move:
            body.MovePosition(localSpace && parent ? parent->TransformPoint(value) : value);
            break;
        case AnimationType::Rotate: {
            const glm::quat rotation = platform::QuaternionFromEuler(value);
            body.MoveRotation(localSpace && parent ? parent->rotation() * rotation : rotation);
            break;
        }
        case AnimationType::Scale:
            transform->SetLocalScale(localSpace || !parent ? value : SafeDivide(value, parent->lossyScale()));
            body.WakeUp();
            break;
    }
}

}  // namespace hopline
