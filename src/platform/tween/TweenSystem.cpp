/*
 * Holds a scene's tweens and advances them each frame. PostUpdate passes both clocks to Advance,
 * which gives each tween the one it asks for, then drops those that died or became part of a
 * sequence.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tween/TweenCore.h"

namespace hopline::platform {

TweenSystem& TweenSystem::Of(Scene& scene) {
    if (auto* system = scene.GetSystem<TweenSystem>()) return *system;
    return scene.AddSystem<TweenSystem>();
}

void TweenSystem::PostUpdate() { Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenSystem::Add(std::shared_ptr<TweenCore> core) { _tweens.push_back(std::move(core)); }

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const std::shared_ptr<TweenCore>& t) {
        // A sequence counts as one, and a tween whose owner has gone is left out even before the
        // sweep removes it.
        return !t->killed && !t->nested && t->LinkAlive();
    }));
}

void TweenSystem::Advance(float scaled, float unscaled) {
    // Tweens made during this pass (by a completion call-back) wait for the next frame.
    const std::size_t count = _tweens.size();
    // Indexed, because a call-back may add a tween and reallocate the vector.
    for (std::size_t i = 0; i < count && i < _tweens.size(); ++i) {
        auto core = _tweens[i];  // kept alive through its own call-backs
        if (core->nested || core->killed) continue;
        core->Advance(core->unscaled ? unscaled : scaled);
    }
    // Swept only after the loop, so the indices above stay valid.
    std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
}

}  // namespace hopline::platform
