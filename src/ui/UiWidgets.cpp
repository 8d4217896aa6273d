/*
 * Answers name lookups for one screen and creates an inactive element for a name it lacks, which
 * lets Get use the result of Find without a null check.
 */
#include "ui/UiWidgets.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace hopline {

platform::GameObject* UiWidgets::Find(const std::string& name) const {
    // Both lookups also test the stored reference, so a name whose reference is null counts as
    // missing.
    if (auto found = _widgets.find(name); found != _widgets.end() && found->second) return found->second.Get();
    if (auto standIn = _standIns.find(name); standIn != _standIns.end() && standIn->second)
        return standIn->second.Get();
    platform::Log::Warning("ui layout {}: no widget named \"{}\"; it is left out", _screen, name);
    platform::Scene* scene = platform::Scene::Current();
    platform::GameObject* root = _root.Get();
    platform::GameObject* standIn =
        platform::Canvas::CreateElement(*(root ? root->scene() : scene), name, root ? root->transform() : nullptr)
            ->gameObject();
    standIn->SetActive(false);
    _standIns[name] = standIn;
    return standIn;
}

}  // namespace hopline
