/*
 * Keeps components in step with whether their object is active through the whole hierarchy.
 * SetActive and Attach lead to Awake, once per component, and then to OnEnable; deactivation runs
 * OnDisable and stops the sequences. Each flag is changed before its hook runs, so a hook that
 * re-enters this code does not set itself off twice.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {

GameObject::GameObject(Scene* scene, std::string name) : _scene(scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::IsGone(const Component* c) { return c->_destroyed; }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->parent())
        if (!t->gameObject()->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    // Under an inactive parent nothing changes in effect: the flag is kept, and the parent's own
    // PropagateActive picks it up later.
    const bool parentActive = !_transform.parent() || _transform.parent()->gameObject()->activeInHierarchy();
    _activeSelf = active;
    if (parentActive) PropagateActive(active);
}

void GameObject::PropagateActive(bool nowActive) {
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        if (nowActive) {
            if (!c->_awoken) {
                c->_awoken = true;
                Scene::Guard("Awake", c, [c] { c->Awake(); });
            }
            // Awake may have disabled the component or deactivated the object, so both are looked
            // at afresh.
            if (c->_enabled && !c->_enableNotified && activeInHierarchy()) c->NotifyEnabled();
        } else {
            if (c->_enableNotified) {
                c->_enableNotified = false;
                Scene::Guard("OnDisable", c, [c] { c->OnDisable(); });
            }
            _scene->_scheduler.StopAll(c);
        }
    }
    // A copy, as hooks may change the child list during the walk.
    const auto children = _transform.children();
    for (Transform* child : children)
        if (child->gameObject()->_activeSelf) child->gameObject()->PropagateActive(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    // A kept answer may be a null for this very type.
    ForgetLookups();
    _scene->Register(c);
    if (!activeInHierarchy()) return;
    c->_awoken = true;
    Scene::Guard("Awake", c, [c] { c->Awake(); });
    if (c->_enabled && !c->_destroyed && activeInHierarchy()) c->NotifyEnabled();
}

}  // namespace hopline::platform
