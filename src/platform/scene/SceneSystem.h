#pragma once

namespace hopline::platform {

// An engine service that lives as long as its scene and hooks into the frame loop (physics, rendering).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After every component's FixedUpdate in one fixed step: the physics step and its contact call-backs.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // Before every component's Update: pointer routing to the UI.
    virtual void PreUpdate() {}
    // After Update and the sequences it resumes, before LateUpdate: animators and tweens.
    virtual void PostUpdate() {}
    // After LateUpdate: draw the frame.
    virtual void Render() {}
};

}  // namespace hopline::platform
