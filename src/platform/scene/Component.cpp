/*
 * Forwards identity questions to the owning game object and turns changes of the enabled flag into
 * OnEnable and OnDisable calls. The flag _enableNotified keeps those two hooks paired, here and in
 * GameObject. Timed sequences go to the scene's scheduler with the component as their owner.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

namespace hopline::platform {

Transform* Component::transform() const { return _gameObject->transform(); }

Scene* Component::scene() const { return _gameObject->scene(); }

const std::string& Component::name() const { return _gameObject->name(); }

const std::string& Component::tag() const { return _gameObject->tag(); }

bool Component::CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return _enableNotified; }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // Before Awake or on an inactive object just the flag is stored; Attach or PropagateActive
    // reads it later.
    if (_destroyed || !_awoken || !_gameObject->activeInHierarchy()) return;
    if (enabled && !_enableNotified) {
        NotifyEnabled();
    } else if (!enabled && _enableNotified) {
        _enableNotified = false;
        Scene::Guard("OnDisable", this, [this] { OnDisable(); });
    }
}

void Component::NotifyEnabled() {
    _enableNotified = true;
    // Without this flag StartPending returns early and Start would not run.
    if (!_started) scene()->_startsDue = true;
    Scene::Guard("OnEnable", this, [this] { OnEnable(); });
}

Coroutine Component::StartCoroutine(Task task) {
    // An inactive object cannot run sequences, as a deactivated one has its sequences stopped.
    if (_destroyed || !_gameObject->activeInHierarchy()) return {};
    return scene()->_scheduler.Start(this, std::move(task));
}

void Component::StopCoroutine(Coroutine handle) { scene()->_scheduler.Stop(handle); }

void Component::StopAllCoroutines() { scene()->_scheduler.StopAll(this); }

}  // namespace hopline::platform
