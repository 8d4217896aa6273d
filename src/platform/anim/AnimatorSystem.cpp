/*
 * Keeps a scene's animators in a list and steps the active ones with the frame's delta time. An
 * animator added during the pass is appended and reached by the same loop, while a removed one
 * leaves an empty entry that is erased after the loop.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace hopline::platform {

AnimatorSystem& AnimatorSystem::Of(Scene& scene) {
    if (auto* system = scene.GetSystem<AnimatorSystem>()) return *system;
    return scene.AddSystem<AnimatorSystem>();
}

void AnimatorSystem::PostUpdate() {
    const float dt = Time::deltaTime();
    // By index: a behaviour may enable another animator while this one steps.
    for (std::size_t i = 0; i < _animators.size(); ++i) {
        Animator* animator = _animators[i].Get();
        if (!animator || !animator->isActiveAndEnabled()) continue;
        Scene::Guard("Animator", animator, [animator, dt] { animator->Step(dt); });
    }
    std::erase_if(_animators, [](const Ref<Animator>& a) { return !a; });
}

void AnimatorSystem::Add(Animator* animator) {
    if (std::find(_animators.begin(), _animators.end(), animator) == _animators.end())
        _animators.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    // Erasing here during PostUpdate would shift the next animator into the current index and skip
    // its step.
    for (auto& a : _animators)
        if (a == animator) a = nullptr;
}

}  // namespace hopline::platform
