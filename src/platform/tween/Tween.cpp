/*
 * Builds tweens and moves them through time. A factory packs a getter, a setter and a target value
 * into a core, Register hands it to the current scene's TweenSystem, and the returned handle
 * shares that core, so options set later act on the same state. On each frame Advance checks the
 * link and the pause, then Goto turns an absolute time into a loop and a fraction, and Show writes
 * the value. A sequence skips Advance and calls Goto on its parts directly.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace hopline::platform {
namespace {

// A few microseconds of slack, so 60 frames of 1/60 s finish a one-second tween on the 60th frame.
constexpr double Slack = 1e-5;

// An exception from a call-back is logged and goes no further, so one failing handler does not
// stop the frame's other tweens or leave Goto and Kill half done.
void RunCallback(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error("tween {} call-back failed: {}", what, e.what());
    } catch (...) {
        Log::Error("tween {} call-back failed", what);
    }
}

template <class T>
struct PropertyTween : TweenCore {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{};
    T to{};

    // Runs once, at the first Goto past the delay. Value leaves the getter empty, so the `from` it
    // set stays.
    void OnStart() override {
        if (getter) from = getter();
    }
    void Show(float fraction, int loop) override {
        T a = from;
        T b = to;
        // Incremental shifts both ends by the full distance per finished loop: from 0 to 10, loop
        // 2 runs from 20 to 30.
        if (loopType == TweenLoop::Incremental) {
            const T step = (to - from) * static_cast<float>(loop);
            a += step;
            b += step;
        }
        // Odd yoyo loops flip the fraction before easing, so the way back retraces the same
        // values: 0.25 is eased as 0.75. With two loops the tween therefore ends where it began.
        const bool backwards = loopType == TweenLoop::Yoyo && loop % 2 == 1;
        const float f = Eased(backwards ? 1 - fraction : fraction);
        if (setter) setter(a + (b - a) * f);
    }
};

struct DelayTween : TweenCore {
    void Show(float, int) override {}
};

template <class T>
std::shared_ptr<PropertyTween<T>> MakeProperty(std::function<T()> getter, std::function<void(T)> setter, T to,
                                               float duration, const Object* owner) {
    auto core = std::make_shared<PropertyTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->to = to;
    core->duration = duration;
    // Goto tests this token before it calls the getter or setter, which is what lets them hold a
    // raw target pointer.
    if (owner) core->link = owner->LifetimeToken();
    return core;
}

std::shared_ptr<TweenCore> Register(std::shared_ptr<TweenCore> core) {
    if (Scene* scene = Scene::Current()) {
        TweenSystem::Of(*scene).Add(core);
    } else {
        Log::Warning("A tween was made with no scene running; it will not play");
    }
    return core;
}

// The transform tweens differ only in which vector of the transform they read and write; the tween dies with
// the transform's object.
template <class Getter, class Setter>
std::shared_ptr<TweenCore> TransformTween(Transform* target, Getter get, Setter set, glm::vec3 to, float duration) {
    if (!target) return nullptr;
    return Register(MakeProperty<glm::vec3>([target, get] { return (target->*get)(); },
                                            [target, set](glm::vec3 v) { (target->*set)(v); }, to, duration,
                                            target->gameObject()));
}

}  // namespace

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

float TweenCore::Eased(float fraction) const { return curve ? curve->Evaluate(fraction) : Evaluate(ease, fraction); }

void TweenCore::Goto(double time) {
    if (killed) return;
    // A dead owner ends the tween here without the kill call-back, before anything touches the
    // target.
    if (!LinkAlive()) {
        killed = true;
        return;
    }
    position = time;
    if (time + Slack < delay) return;
    if (!started) {
        started = true;
        OnStart();
    }
    const double local = std::max(0.0, time - delay);
    const int loopCount = std::max(loops, 1);
    const bool finite = loops >= 0;
    // The end is shown as fraction 1 of the last loop, since the division below would give
    // fraction 0 of one loop too many. A zero duration also ends here, which keeps it out of that
    // division.
    if (duration <= 0 || (finite && local + Slack >= static_cast<double>(duration) * loopCount)) {
        Show(1, loopCount - 1);
        RunCallback(onUpdate, "update");
        if (!completed) {
            // Set before the call-back, so a Complete() from inside it does not run it again.
            // Later calls past the end still show the final value, but complete again only after
            // Rewind.
            completed = true;
            RunCallback(onComplete, "completion");
        }
        return;
    }
    // With duration 0.5, a local time of 1.25 gives loop 2 and fraction 0.5.
    const int loop = static_cast<int>(std::floor(local / duration));
    const float fraction = static_cast<float>((local - static_cast<double>(loop) * duration) / duration);
    Show(fraction, loop);
    RunCallback(onUpdate, "update");
}

bool TweenCore::Advance(double dt) {
    if (killed) return false;
    if (!LinkAlive()) {
        Kill(false);
        return false;
    }
    // Tested after the link, so a paused tween still dies with its owner.
    if (paused) return true;
    Goto(position + dt);
    // The end has been shown by now, so this only marks the tween dead and runs onKill, after
    // onComplete. Parts of a sequence do not pass through here and stay alive to be replayed.
    if (completed && loops >= 0) Kill(false);
    return !killed;
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    // An endless tween has no end to jump to, so `complete` is ignored for it.
    if (complete && loops >= 0 && LinkAlive()) Goto(TotalDuration());
    // Set first, so a Kill from inside the call-back returns at once.
    killed = true;
    RunCallback(onKill, "kill");
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Tween(Register(MakeProperty<float>(std::move(getter), std::move(setter), to, duration, nullptr)));
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> setter) {
    auto core = MakeProperty<float>({}, std::move(setter), to, duration, nullptr);
    core->from = from;
    return Tween(Register(core));
}

Tween Tween::Value(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> setter) {
    auto core = MakeProperty<glm::vec4>({}, std::move(setter), to, duration, nullptr);
    core->from = from;
    return Tween(Register(core));
}

Tween Tween::Move(Transform* target, glm::vec3 to, float duration) {
    return Tween(TransformTween(target, &Transform::position, &Transform::SetPosition, to, duration));
}

Tween Tween::MoveLocal(Transform* target, glm::vec3 to, float duration) {
    return Tween(TransformTween(target, &Transform::localPosition, &Transform::SetLocalPosition, to, duration));
}

Tween Tween::Scale(Transform* target, glm::vec3 to, float duration) {
    return Tween(TransformTween(target, &Transform::localScale, &Transform::SetLocalScale, to, duration));
}

// Each angle is blended as a plain number, not the short way round: from 350 to 10 it passes 180.
Tween Tween::RotateLocal(Transform* target, glm::vec3 eulerTo, float duration) {
    return Tween(
        TransformTween(target, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, eulerTo, duration));
}

Tween Tween::Color(Graphic* target, glm::vec4 to, float duration) {
    if (!target) return {};
    return Tween(Register(MakeProperty<glm::vec4>([target] { return target->color; },
                                                  [target](glm::vec4 c) { target->color = c; }, to, duration, target)));
}

Tween Tween::Fade(Graphic* target, float alpha, float duration) {
    if (!target) return {};
    return Tween(Register(MakeProperty<float>([target] { return target->color.a; },
                                              [target](float a) { target->color.a = a; }, alpha, duration, target)));
}

Tween Tween::Fade(CanvasGroup* target, float alpha, float duration) {
    if (!target) return {};
    return Tween(Register(MakeProperty<float>([target] { return target->alpha; },
                                              [target](float a) { target->alpha = a; }, alpha, duration, target)));
}

Tween Tween::Delay(float duration) {
    auto core = std::make_shared<DelayTween>();
    core->duration = duration;
    return Tween(Register(core));
}

Tween& Tween::SetEase(Ease ease) {
    if (_core) {
        _core->ease = ease;
        // Eased prefers a curve, so an old one must go for the named ease to count.
        _core->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (_core) _core->curve = curve;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core && !_core->started) _core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, TweenLoop type) {
    if (_core && !_core->started) {
        // Any negative count means endless, and 0 means one loop.
        _core->loops = loops < 0 ? -1 : std::max(loops, 1);
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (_core) _core->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetLink(const Object* owner) {
    // Replaces the factory's link, so only the new owner's life is checked from then on; null
    // unties the tween.
    if (_core) _core->link = owner ? owner->LifetimeToken() : nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core) _core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core) _core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (_core) _core->Kill(complete);
}

void Tween::Pause() {
    if (_core) _core->paused = true;
}

void Tween::Play() {
    if (_core) _core->paused = false;
}

bool Tween::IsActive() const { return _core && !_core->killed && _core->LinkAlive(); }
bool Tween::IsPlaying() const { return IsActive() && !_core->paused; }
float Tween::Duration() const { return _core ? _core->duration : 0; }

float Tween::Elapsed() const {
    if (!_core || _core->duration <= 0) return 0;
    const double local = std::max(0.0, _core->position - _core->delay);
    // Delay 1, duration 0.5 and position 2.2 give 0.2. A completed tween reports the full
    // duration, where the remainder would have wrapped round to about 0.
    return static_cast<float>(_core->completed ? _core->duration : std::fmod(local, _core->duration));
}

int Tween::KillAll(const Object* owner, bool complete) {
    Scene* scene = Scene::Current();
    if (!owner || !scene) return 0;
    int killed = 0;
    // Copied: a kill call-back may start new tweens.
    auto tweens = TweenSystem::Of(*scene).tweens();
    for (auto& core : tweens) {
        // Matches by link token alone, so SetLink decides whom a tween belongs to. Parts that have
        // already left the list for a sequence are not reached.
        if (core->killed || core->link != owner->LifetimeToken()) continue;
        core->Kill(complete);
        ++killed;
    }
    return killed;
}

int Tween::ActiveCount() {
    Scene* scene = Scene::Current();
    return scene ? TweenSystem::Of(*scene).ActiveCount() : 0;
}

}  // namespace hopline::platform
