/*
 * Works out how the canvas groups on an object and its ancestors combine. Each query starts from
 * the neutral value, 1 or true, and one shared walk folds every enabled group into it, so an
 * object with no groups, or a null object, counts as opaque, interactable and catching presses.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace hopline::platform {
namespace {

// Visits every enabled group from `object` up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit visit) {
    for (const Transform* at = object ? object->transform() : nullptr; at; at = at->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            visit(*group);
            // Takes effect only once this object's remaining groups have been visited, so the
            // order of components does not matter.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
    return blocks;
}

}  // namespace hopline::platform
