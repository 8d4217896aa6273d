#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace hopline::platform {

// The state of one tween, shared by its handles and the system that advances it. Time is moved with
// Goto(position from the tween's start, delay included), so a sequence can place its parts anywhere.
struct TweenCore {
    virtual ~TweenCore() = default;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    int loops = 1;
    TweenLoop loopType = TweenLoop::Restart;
    bool unscaled = false;
    std::shared_ptr<Lifetime> link;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;

    double position = 0;  // seconds since the tween was made, delay included
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;  // a part of a sequence, advanced only by it

    // Advances by `dt`; answers whether the tween is still alive.
    bool Advance(double dt);
    void Goto(double time);
    void Kill(bool complete);
    bool LinkAlive() const { return !link || link->alive; }
    double TotalDuration() const;  // delay plus every loop; infinite with endless loops
    float Eased(float fraction) const;

    // The parts a kind of tween fills in: reading the start values, and showing loop `loop` at `fraction`.
    virtual void OnStart() {}
    virtual void Show(float fraction, int loop) = 0;
    // Called when an enclosing sequence starts a new loop.
    virtual void Rewind() { completed = false; }
};

}  // namespace hopline::platform
