#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Animator;
class AnimatorController;
class Camera;
class GameObject;
class Material;
class Texture;
}  // namespace hopline::platform

namespace hopline {

// A little stage of its own, far below the course: one racer figure at a time on a round floor, seen by a camera
// of its own that draws it into a picture. A character's figure is built the first time it is asked for and kept.
// A stage that builds no figures (a run without a window) still holds the character and shirt it was asked for.
class FigureStage : public platform::Component {
public:
    struct Character {
        int id = 0;
        platform::Ref<platform::GameObject> model;
    };

    // The figures' body; its main texture is the shirt they wear.
    std::shared_ptr<platform::Material> material;
    std::vector<Character> characters;
    std::shared_ptr<const platform::AnimatorController> controller;
    bool drawModels = true;
    platform::Color backgroundColor = platform::Color32(86, 184, 245);
    // Where the camera aims above the floor and how wide it sees: the whole stage, or closer for a portrait.
    float lookAtHeight = 0.72f;
    float fieldOfView = 33;

    void Awake() override;

    // Shows the figure of character `charId` only (a racer's character id: the standard figures, then the
    // special ones); with no such character nothing stands on the stage.
    void SetActiveCharacter(int charId);
    int activeCharacterId() const { return _activeId; }
    // The animator of the figure shown; none when no figure stands there.
    platform::Animator* activeAnimator() const;
    // Turns the figure about its feet; 0 faces the camera.
    void SetYaw(float degrees);
    float yaw() const { return _yaw; }
    // Draws the stage as it stands into `picture`; false when nothing can draw (no renderer or no GL).
    bool Draw(platform::Texture& picture) const;

private:
    void MakeModel(int charId);

    platform::Ref<platform::GameObject> _turntable;
    platform::Ref<platform::Camera> _camera;
    int _activeId = 0;
    float _yaw = 0;
};

}  // namespace hopline
