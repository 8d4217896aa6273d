#pragma once
#include <memory>
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace hopline::platform {

class Scene;
struct TweenCore;

// Advances the scene's tweens once per frame, after Update. It installs itself in the current scene the
// first time a tween is made, so neither the game nor a test has to add it.
class TweenSystem : public SceneSystem {
public:
    static TweenSystem& Of(Scene& scene);

    void PostUpdate() override;
    void Add(std::shared_ptr<TweenCore> core);
    int ActiveCount() const;
    const std::vector<std::shared_ptr<TweenCore>>& tweens() const { return _tweens; }

    // Advances every tween by `scaled` (game) or `unscaled` (real) seconds.
    void Advance(float scaled, float unscaled);

private:
    std::vector<std::shared_ptr<TweenCore>> _tweens;
};

}  // namespace hopline::platform
