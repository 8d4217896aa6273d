/*
 * Switches and turns the visual extras of one character model. Awake finds the animator and body
 * renderer and hides the crown and skull; the setters then show or hide marks and effects through
 * references that may be empty, in which case the call does nothing.
 */
#include "movement/CharacterBase.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"

namespace hopline {

namespace {

// An empty reference is skipped, so a model may lack any of these objects.
void Show(const platform::Ref<platform::GameObject>& object, bool state) {
    if (auto* o = object.Get()) o->SetActive(state);
}

// The marks' world turn that puts their right axis along `direction`, keeping them upright.
glm::quat FacingRight(const glm::vec3& direction) {
    // The direction must be neither zero nor vertical, or no facing can be derived. For (1, 0, 0)
    // the cross product with up is (0, 0, 1), so the marks look along +z.
    const glm::vec3 right = glm::normalize(direction);
    const glm::vec3 up(0, 1, 0);
    return glm::quatLookAtLH(glm::cross(right, up), up);
}

}  // namespace

void CharacterBase::Awake() {
    anim = GetComponent<platform::Animator>();
    render = GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
    SetCrownState(false);
    SetSkullState(false);
}

void CharacterBase::SetSkullState(bool state) { Show(skull, state); }
void CharacterBase::SetCrownState(bool state) { Show(crown, state); }
void CharacterBase::SetStepState(bool state) { Show(stepFx, state); }
void CharacterBase::SetSlideState(bool state) { Show(slideFx, state); }

void CharacterBase::SetRankState(bool state) {
    if (auto* label = rankField.Get()) label->gameObject()->SetActive(state);
}

void CharacterBase::UpdateRank(int rank) {
    if (auto* label = rankField.Get()) label->SetText(std::to_string(rank));
}

void CharacterBase::SetIconsDirection(const glm::vec3& direction) {
    const glm::quat facing = FacingRight(direction);
    if (auto* c = crown.Get()) c->transform()->SetRotation(facing);
    if (auto* s = skull.Get()) s->transform()->SetRotation(facing);
    if (auto* label = rankField.Get()) {
        // The label's parent is turned instead of the label, which keeps the label's own local
        // rotation.
        if (auto* parent = label->transform()->parent()) parent->SetRotation(facing);
    }
}

void CharacterBase::SetDisableCharacter() { gameObject()->SetActive(false); }

void CharacterBase::SetActiveCharacter(const std::shared_ptr<platform::Material>& playerMaterial) {
    gameObject()->SetActive(true);
    // Without a material the model keeps the one it has.
    if (render && playerMaterial) render->SetMaterial(playerMaterial);
}

}  // namespace hopline
