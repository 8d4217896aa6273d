#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Animator;
class Material;
class SkinnedMeshRenderer;
class WorldText;
}  // namespace hopline::platform

namespace hopline {

// One character model under a racer: its animator, its body, the marks over its head (crown, skull, rank number)
// and the step and slide effects at its feet.
class CharacterBase : public platform::Component {
public:
    // The character id of this model; a racer picks its model by list index, the matchmaking screen by this id.
    int id = 0;
    platform::Ref<platform::GameObject> stepFx;
    platform::Ref<platform::GameObject> slideFx;
    platform::Ref<platform::GameObject> crown;
    platform::Ref<platform::GameObject> skull;
    platform::Ref<platform::WorldText> rankField;
    platform::Animator* anim = nullptr;
    platform::SkinnedMeshRenderer* render = nullptr;

    void Awake() override;

    void SetSkullState(bool state);
    void SetCrownState(bool state);
    void SetStepState(bool state);
    void SetSlideState(bool state);
    void SetRankState(bool state);
    void UpdateRank(int rank);
    // The marks keep facing the same side whichever way the racer runs.
    void SetIconsDirection(const glm::vec3& direction);
    platform::Animator* GetAnim() const { return anim; }
    void SetDisableCharacter();
    void SetActiveCharacter(const std::shared_ptr<platform::Material>& playerMaterial);
};

}  // namespace hopline
