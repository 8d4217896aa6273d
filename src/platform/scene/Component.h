#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/tasks/Coroutine.h"
#include "platform/tasks/Task.h"

namespace hopline::platform {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

// A behaviour attached to a scene object. The scene calls the hooks below in the frame order:
// Awake (on first activation), OnEnable, Start (before the first update), FixedUpdate (every physics step),
// the contact call-backs, Update, LateUpdate; OnDisable, OnDestroy, OnApplicationPause.
class Component : public Object {
public:
    virtual ~Component() = default;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    Scene* scene() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a timed sequence owned by this component; it runs at once up to its first wait.
    // It stops when the object is deactivated or destroyed.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that keeps these as they are is no longer called for them after the first time.
    virtual void FixedUpdate() { _idleHooks |= kIdleFixedUpdate; }
    virtual void Update() { _idleHooks |= kIdleUpdate; }
    virtual void LateUpdate() { _idleHooks |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) { _idleHooks |= kIdleTriggerEnter; }
    virtual void OnTriggerStay(Collider* /*other*/) { _idleHooks |= kIdleTriggerStay; }
    virtual void OnTriggerExit(Collider* /*other*/) { _idleHooks |= kIdleTriggerExit; }
    virtual void OnCollisionEnter(const Collision& /*collision*/) { _idleHooks |= kIdleCollisionEnter; }
    virtual void OnCollisionStay(const Collision& /*collision*/) { _idleHooks |= kIdleCollisionStay; }
    virtual void OnCollisionExit(const Collision& /*collision*/) { _idleHooks |= kIdleCollisionExit; }

    // The contact hooks, by phase (enter, stay, exit), so the physics layer can pass over a component whose class
    // was seen to leave one as it is.
    bool LeavesTriggerHook(int phase) const { return (_idleHooks & (kIdleTriggerEnter << phase)) != 0; }
    bool LeavesCollisionHook(int phase) const { return (_idleHooks & (kIdleCollisionEnter << phase)) != 0; }

private:
    friend class GameObject;
    friend class Scene;

    // Runs OnEnable; a component that has not started is then due to start at the next chance.
    void NotifyEnabled();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;  // OnEnable has run and OnDisable has not
    bool _destroyed = false;
    static constexpr std::uint16_t kIdleFixedUpdate = 1;
    static constexpr std::uint16_t kIdleUpdate = 2;
    static constexpr std::uint16_t kIdleLateUpdate = 4;
    static constexpr std::uint16_t kIdleTriggerEnter = 8;  // then stay and exit
    static constexpr std::uint16_t kIdleTriggerStay = 16;
    static constexpr std::uint16_t kIdleTriggerExit = 32;
    static constexpr std::uint16_t kIdleCollisionEnter = 64;  // then stay and exit
    static constexpr std::uint16_t kIdleCollisionStay = 128;
    static constexpr std::uint16_t kIdleCollisionExit = 256;
    std::uint16_t _idleHooks = 0;  // the hooks the class leaves as they are, once seen
    std::uint64_t _sequence = 0;   // the order of addition to the scene
};

}  // namespace hopline::platform

#include "platform/scene/GameObject.h"

namespace hopline::platform {

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace hopline::platform
