/*
 * Finds its racer once in Start, then on each LateUpdate asks for the current model again, so the
 * name follows a changed character, and moves the text only while that model is active.
 */
#include "movement/RacerNameLabel.h"

#include "movement/Controller.h"
#include "platform/anim/Animator.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace hopline {

void RacerNameLabel::Start() { _racer = GetComponentInParent<Controller>(); }

void RacerNameLabel::LateUpdate() {
    auto* text = GetComponent<platform::WorldText>();
    if (!_racer || !text) return;
    platform::Animator* model = _racer->GetCurrentAnim();
    const bool shown = model && model->gameObject()->activeInHierarchy();
    text->SetEnabled(shown);
    if (shown) transform()->SetPosition(model->transform()->position() + glm::vec3(0, overHead, 0));
}

}  // namespace hopline
