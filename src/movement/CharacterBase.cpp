#include "movement/CharacterBase.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"

namespace hopline {

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool state) {
    if (auto* o = object.Get()) o->SetActive(state);
}

// Turns the mark so that its right axis is `direction`, keeping it upright.
void FaceRight(platform::Transform* mark, const glm::vec3& direction) {
    const glm::vec3 right = glm::normalize(direction);
    const glm::vec3 up(0, 1, 0);
    mark->SetRotation(glm::quatLookAtLH(glm::cross(right, up), up));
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
    if (auto* c = crown.Get()) FaceRight(c->transform(), direction);
    if (auto* s = skull.Get()) FaceRight(s->transform(), direction);
    if (auto* label = rankField.Get()) {
        if (auto* parent = label->transform()->parent()) FaceRight(parent, direction);
    }
}

void CharacterBase::SetDisableCharacter() { gameObject()->SetActive(false); }

void CharacterBase::SetActiveCharacter(const std::shared_ptr<platform::Material>& playerMaterial) {
    gameObject()->SetActive(true);
    if (render && playerMaterial) render->SetMaterial(playerMaterial);
}

}  // namespace hopline
