#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"

namespace hopline::platform {

class Animator;
class Scene;

// Steps every enabled animator of the scene once per frame, after Update and before LateUpdate, in the order
// they were enabled. The first animator installs it.
class AnimatorSystem : public SceneSystem {
public:
    static AnimatorSystem& Of(Scene& scene);

    void PostUpdate() override;
    void Add(Animator* animator);
    void Remove(Animator* animator);

private:
    std::vector<Ref<Animator>> _animators;
};

}  // namespace hopline::platform
