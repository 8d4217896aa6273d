/*
 * Shows and hides a panel through the canvas group on its own object, which is added the first
 * time it is needed and found again afterwards.
 */
#include "ui/UiPanelBase.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace hopline {

platform::CanvasGroup* UiPanelBase::Group() {
    auto* group = GetComponent<platform::CanvasGroup>();
    return group ? group : gameObject()->AddComponent<platform::CanvasGroup>();
}

void UiPanelBase::Show(bool value) {
    platform::CanvasGroup* group = Group();
    group->alpha = value ? 1.0f : 0.0f;
    group->interactable = value;
    group->blocksRaycasts = value;
}

// A panel without a group counts as hidden; this query does not add one.
bool UiPanelBase::IsShown() const {
    const auto* group = GetComponent<platform::CanvasGroup>();
    return group && group->alpha > 0 && group->blocksRaycasts;
}

}  // namespace hopline
