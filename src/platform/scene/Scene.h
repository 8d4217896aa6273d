#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"
#include "platform/tasks/Scheduler.h"

namespace hopline::platform {

// Owns every object of the running game and drives the frame:
//   Start for new components, then 0..n fixed steps of 0.02 s (FixedUpdate, physics and contacts,
//   sequences waiting for the physics step), UI input, Update, sequences waiting for the frame,
//   animators and tweens, LateUpdate, render,
//   end-of-frame sequences, and last the objects destroyed during the frame.
// There is one scene at a time; building a new one clears every static singleton and event.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current() { return _current; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame; the object and its children keep working until then.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    GameObject* Find(const std::string& name) const;

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (auto& object : _objects) {
            if (object->IsDestroying() || (!includeInactive && !object->activeInHierarchy())) continue;
            for (T* t : object->GetComponents<T>()) found.push_back(t);
        }
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    template <class S, class... A>
    S& AddSystem(A&&... args) {
        auto owned = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *owned;
        _systemsByType[std::type_index(typeid(S))] = owned.get();
        _systems.push_back(std::move(owned));
        return ref;
    }
    template <class S>
    S* GetSystem() const {
        auto it = _systemsByType.find(std::type_index(typeid(S)));
        return it == _systemsByType.end() ? nullptr : static_cast<S*>(it->second);
    }
    // The first system that is also an I: how a lower layer finds a system of a higher one through an
    // interface it declares (the renderer and the UI's overlay).
    template <class I>
    I* FindSystemAs() const {
        for (auto& system : _systems)
            if (auto* found = dynamic_cast<I*>(system.get())) return found;
        return nullptr;
    }

    // One frame of `unscaledDelta` seconds (cut to Time::maximumDeltaTime).
    void RunFrame(float unscaledDelta);
    // Frames of a fixed length until `done` answers true or `maxFrames` have run; answers whether done.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, float frameDelta = 1.0f / 60.0f);
    void RunFrames(int frames, float frameDelta = 1.0f / 60.0f);
    void SetFixedDeltaTime(float seconds);
    // Game time and fixed time start again from 0 with no part of a fixed step carried over, so whatever ran
    // before, the steps that follow fall on the same frames; waits in progress keep the time they have left.
    void RestartGameClock();
    void SetApplicationPaused(bool paused);

    Scheduler& scheduler() { return _scheduler; }
    std::size_t ObjectCount() const { return _objects.size(); }

    // Runs one engine call-back; an exception is logged rather than let through the frame loop.
    template <class Call>
    static void Guard(const char* hook, const Component* c, Call&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogFailure(hook, c, e.what());
        } catch (...) {
            LogFailure(hook, c, nullptr);
        }
    }

    // Hands over the watched transforms that moved since the last call (each once), and forgets them.
    void TakeMovedTransforms(std::vector<Transform*>& moved);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    static void LogFailure(const char* hook, const Component* c, const char* what);
    // The started components a frame hook goes through, in the order they were added: each until its class is
    // seen to leave the hook as it is, so a course of thousands of blocks is not walked three times a frame.
    struct HookList {
        std::uint16_t idleBit;
        std::vector<Component*> components;
    };

    void Register(Component* component);
    void JoinHookLists(Component* component);
    void NoteMoved(Transform* transform) { _movedTransforms.push_back(transform); }
    void StartPending();
    void FixedStep(float fixedDelta);
    template <class Hook>
    void ForEachRunning(const char* name, HookList& list, Hook hook);
    template <class Hook>
    void ForEachSystem(Hook hook);
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    void MarkDestroying(GameObject* object);

    static inline Scene* _current = nullptr;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    // The components whose Start has not run yet, in the order they were added.
    std::vector<Component*> _unstarted;
    // Some component was enabled before its Start; without one the walk over `_unstarted` (mostly components
    // that were never enabled, such as closed screens) would find nothing.
    bool _startsDue = false;
    std::uint64_t _lastSequence = 0;  // of the component added last
    HookList _fixedUpdaters{Component::kIdleFixedUpdate, {}};
    HookList _updaters{Component::kIdleUpdate, {}};
    HookList _lateUpdaters{Component::kIdleLateUpdate, {}};
    std::vector<Transform*> _movedTransforms;
    std::vector<GameObject*> _pendingObjects;
    std::vector<Component*> _pendingComponents;
    std::vector<std::unique_ptr<SceneSystem>> _systems;
    std::unordered_map<std::type_index, SceneSystem*> _systemsByType;
    Scheduler _scheduler;
    double _accumulator = 0;
    bool _tearingDown = false;
};

}  // namespace hopline::platform
