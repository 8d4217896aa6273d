/*
 * Plays several tweens as one. The sequence is itself a tween whose value is a time: Show turns
 * its fraction into seconds and moves the parts there with Goto, each offset by its start. Adding
 * a part marks it nested, which makes the system drop it from its own list, and stretches the
 * sequence to cover it.
 */
#include "platform/tween/TweenSequence.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenSystem.h"

namespace hopline::platform {
namespace {

struct SequenceCore : TweenCore {
    struct Part {
        double start;
        std::shared_ptr<TweenCore> core;
    };
    std::vector<Part> parts;
    double lastAppendStart = 0;
    int shownLoop = 0;

    void Add(double start, const std::shared_ptr<TweenCore>& core) {
        core->nested = true;
        // A part that loops for ever would never let the sequence end; it plays one loop here.
        if (core->loops < 0) core->loops = 1;
        parts.push_back({start, core});
        // Measured once, with the part's delay and loops, so set those before adding it. A part of
        // 1.5 s at start 1 makes the length at least 2.5.
        duration = std::max(duration, static_cast<float>(start + core->TotalDuration()));
    }

    void Show(float fraction, int loop) override {
        if (loop != shownLoop) {
            shownLoop = loop;
            // Lets the parts' completions run again. They stay started, so the first loop's start
            // values are reused.
            for (auto& part : parts) part.core->Rewind();
        }
        const bool backwards = loopType == TweenLoop::Yoyo && loop % 2 == 1;
        const double at = static_cast<double>(Eased(backwards ? 1 - fraction : fraction)) * duration;
        // Goes in order of adding, so an appended tween reads its start value after the one before
        // it has written its end.
        for (auto& part : parts)
            if (at >= part.start) part.core->Goto(at - part.start);
    }

    void Rewind() override {
        TweenCore::Rewind();
        for (auto& part : parts) part.core->Rewind();
    }
};

// Its duration is zero, so its first Goto completes it and thereby runs the call-back.
struct CallbackCore : TweenCore {
    void Show(float, int) override {}
};

SequenceCore* Core(const std::shared_ptr<TweenCore>& core) { return static_cast<SequenceCore*>(core.get()); }

}  // namespace

TweenSequence TweenSequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    core->ease = Ease::Linear;
    if (Scene* scene = Scene::Current()) {
        TweenSystem::Of(*scene).Add(core);
    } else {
        Log::Warning("A tween sequence was made with no scene running; it will not play");
    }
    return TweenSequence(core);
}

TweenSequence& TweenSequence::Append(Tween tween) {
    if (!_core || !tween._core || tween._core == _core) return *this;
    auto* sequence = Core(_core);
    // Taken before Add, which moves the end. After appending parts of 1 s and 2 s this holds 1,
    // where a Join then starts.
    sequence->lastAppendStart = sequence->duration;
    sequence->Add(sequence->duration, tween._core);
    return *this;
}

TweenSequence& TweenSequence::Join(Tween tween) {
    if (!_core || !tween._core || tween._core == _core) return *this;
    auto* sequence = Core(_core);
    sequence->Add(sequence->lastAppendStart, tween._core);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, Tween tween) {
    if (!_core || !tween._core || tween._core == _core) return *this;
    Core(_core)->Add(std::max(0.0f, atTime), tween._core);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (_core) {
        auto* sequence = Core(_core);
        // A Join after the interval runs alongside the pause, not after it.
        sequence->lastAppendStart = sequence->duration;
        sequence->duration += std::max(0.0f, seconds);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (!_core) return *this;
    auto part = std::make_shared<CallbackCore>();
    part->onComplete = std::move(callback);
    auto* sequence = Core(_core);
    sequence->Add(sequence->duration, part);
    return *this;
}

}  // namespace hopline::platform
