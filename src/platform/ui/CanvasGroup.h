#pragma once
#include "platform/scene/Component.h"

namespace hopline::platform {

class GameObject;

// Fades and gates a whole branch of the UI: alpha multiplies down the hierarchy; a branch is interactable
// and catches presses only when every group above agrees (up to one that ignores its parents).
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The products and conjunctions of every enabled group from `object` up.
    static float EffectiveAlpha(const GameObject* object);
    static bool EffectiveInteractable(const GameObject* object);
    static bool EffectiveBlocksRaycasts(const GameObject* object);
};

}  // namespace hopline::platform
