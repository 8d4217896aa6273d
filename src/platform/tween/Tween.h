#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "platform/tween/Ease.h"

namespace hopline::platform {

class AnimationCurve;
class CanvasGroup;
class Graphic;
class Object;
class Transform;
struct TweenCore;

enum class TweenLoop { Restart, Yoyo, Incremental };

// A handle to a running tween. Tweens advance once per frame, after Update and before LateUpdate, on game
// time (or real time with SetUpdate(true)). A tween made on an object dies with it. Every setter returns the
// handle so options chain: Tween::Move(t, to, 0.7f).SetEase(Ease::OutCubic).SetDelay(1).OnComplete(...).
// A default handle is inert; every call on an ended tween is harmless.
class Tween {
public:
    Tween() = default;

    // Factories. Start values are read when the tween starts (after its delay), as in the usual tween libraries.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    static Tween Value(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> setter);
    static Tween Move(Transform* target, glm::vec3 to, float duration);
    static Tween MoveLocal(Transform* target, glm::vec3 to, float duration);
    static Tween Scale(Transform* target, glm::vec3 to, float duration);
    static Tween RotateLocal(Transform* target, glm::vec3 eulerTo, float duration);
    static Tween Color(Graphic* target, glm::vec4 to, float duration);
    static Tween Fade(Graphic* target, float alpha, float duration);
    static Tween Fade(CanvasGroup* target, float alpha, float duration);
    // Does nothing for `duration` seconds, then completes: a timer.
    static Tween Delay(float duration);

    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // `loops` -1 repeats for ever.
    Tween& SetLoops(int loops, TweenLoop type = TweenLoop::Restart);
    Tween& SetUpdate(bool unscaledTime);
    // Ties the tween to an object: it is killed, silently, when that object is destroyed.
    Tween& SetLink(const Object* owner);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween; with `complete` it jumps to its end and runs its completion first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    bool IsActive() const;
    bool IsPlaying() const;
    float Duration() const;  // one loop, without the delay
    float Elapsed() const;   // in the current loop, without the delay

    // Kills every tween linked to `owner` (or targeting it).
    static int KillAll(const Object* owner, bool complete = false);
    static int ActiveCount();

protected:
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}
    friend class TweenSequence;
    friend class TweenSystem;
    std::shared_ptr<TweenCore> _core;
};

}  // namespace hopline::platform
