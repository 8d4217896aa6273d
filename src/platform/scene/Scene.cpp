/*
 * Owns the game objects and drives them frame by frame. RunFrame advances the clocks, starts
 * waiting components, runs as many fixed steps as the accumulated time covers, then the update
 * hooks, systems and sequences, and ends by clearing out what was destroyed. Register puts a new
 * component on _unstarted; StartPending adds it to the hook lists once it is enabled. Destroy just
 * queues: FlushDestroyed runs the last hooks and frees the memory, so the raw pointers in the
 * lists stay valid until then.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <exception>

#include "platform/scene/Log.h"
#include "platform/scene/StaticState.h"
#include "platform/scene/Time.h"

namespace hopline::platform {

Scene::Scene() : _scheduler([](const std::string& error) { Log::Error(error); }) {
    StaticState::ResetAll();
    Time::_state = {};
    _current = this;
}

Scene::~Scene() {
    _tearingDown = true;
    // All roots are marked before the flush runs their hooks, so a Destroy of one of these objects
    // from OnDestroy returns early. Just the roots are queued, as DestroyNow takes the children
    // with it.
    for (auto& object : _objects)
        if (!object->_transform.parent()) MarkDestroying(object.get());
    for (auto& object : _objects)
        if (!object->_transform.parent()) _pendingObjects.push_back(object.get());
    FlushDestroyed();
    _scheduler.Clear();
    _objects.clear();
    _systems.clear();
    _systemsByType.clear();
    StaticState::ResetAll();
    if (_current == this) _current = nullptr;
}

void Scene::LogFailure(const char* hook, const Component* c, const char* what) {
    const std::string owner = c && c->gameObject() ? c->gameObject()->name() : "?";
    if (what)
        Log::Error("{} of {} failed: {}", hook, owner, what);
    else
        Log::Error("{} of {} failed", hook, owner);
}

void Scene::TakeMovedTransforms(std::vector<Transform*>& moved) {
    moved.clear();
    moved.swap(_movedTransforms);
    // A set _moved means the transform is on the list, so it is cleared with the hand-over;
    // DestroyNow relies on it too.
    for (Transform* transform : moved) transform->_moved = false;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(this, std::move(name)));
    GameObject* object = _objects.back().get();
    if (parent) object->_transform.SetParent(parent, false);
    return object;
}

void Scene::MarkDestroying(GameObject* object) {
    // Marking the whole subtree makes a later Destroy of a child do nothing, as the child goes
    // with its parent.
    object->_destroying = true;
    for (Transform* child : object->_transform.children()) MarkDestroying(child->gameObject());
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->_destroying) return;
    MarkDestroying(object);
    _pendingObjects.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->_destroyed) return;
    // The same component may be queued twice; FlushDestroyed passes over the second entry.
    _pendingComponents.push_back(component);
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& object : _objects)
        if (!object->_destroying && object->activeInHierarchy() && object->name() == name) return object.get();
    return nullptr;
}

// A zero step would keep RunFrame's loop from ending, so anything not above zero becomes 0.02 s.
void Scene::SetFixedDeltaTime(float seconds) { Time::_state.fixedDeltaTime = seconds > 0 ? seconds : 0.02f; }

void Scene::Register(Component* component) {
    component->_sequence = ++_lastSequence;
    _components.push_back(component);
    _unstarted.push_back(component);
}

// A component joins the frame hooks when it starts, in the place its addition gives it, so the hooks run in the
// order components were added and never walk the many that are never enabled (closed screens, say).
void Scene::JoinHookLists(Component* component) {
    for (HookList* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters}) {
        auto& components = list->components;
        // With sequences 3 and 8 listed, a component with 5 goes between them.
        const auto at =
            std::upper_bound(components.begin(), components.end(), component->_sequence,
                             [](std::uint64_t sequence, const Component* c) { return sequence < c->_sequence; });
        components.insert(at, component);
    }
}

void Scene::RestartGameClock() {
    auto& t = Time::_state;
    // Shifted before t.time is zeroed, as the shift is the time so far. Real time and the frame
    // count run on.
    _scheduler.ShiftGameTime(-t.time);
    t.time = 0;
    t.fixedTime = 0;
    _accumulator = 0;
    _scheduler.SetClock({t.time, t.realtime, t.frameCount});
}

template <class Hook>
void Scene::ForEachRunning(const char* name, HookList& list, Hook hook) {
    // Components join the lists as they start, which is never during a walk; those started later wait for it.
    const std::size_t count = list.components.size();
    bool idleSeen = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.components[i];
        if (c->_destroyed || !c->_started || !c->_enableNotified) continue;
        Guard(name, c, [&] { hook(c); });
        // The base hook sets this bit when called, so an override that calls the base version
        // drops out as well.
        idleSeen = idleSeen || (c->_idleHooks & list.idleBit) != 0;
    }
    // Done after the walk, as erasing within it would move the indices.
    if (idleSeen)
        std::erase_if(list.components, [&list](const Component* c) { return (c->_idleHooks & list.idleBit) != 0; });
}

template <class Hook>
void Scene::ForEachSystem(Hook hook) {
    // By index: a hook may add a system (a tween started from an animator call-back installs the tween system).
    for (std::size_t i = 0; i < _systems.size(); ++i) hook(*_systems[i]);
}

void Scene::StartPending() {
    if (!_startsDue) return;
    // Cleared before the loop: a component enabled behind the current index raises it again and is
    // started in the next pass.
    _startsDue = false;
    // By index: a Start may add components, which start in this same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* c = _unstarted[i];
        if (c->_destroyed || c->_started || !c->_enableNotified) continue;
        c->_started = true;
        JoinHookLists(c);
        Guard("Start", c, [c] { c->Start(); });
    }
    // Components not yet enabled stay on the list, and NotifyEnabled raises the flag when their
    // time comes.
    std::erase_if(_unstarted, [](const Component* c) { return c->_destroyed || c->_started; });
}

void Scene::FixedStep(float fixedDelta) {
    auto& t = Time::_state;
    t.inFixedStep = true;
    t.fixedTime += fixedDelta;
    // Components enabled since the last pass start here, before their first FixedUpdate.
    StartPending();
    ForEachRunning("FixedUpdate", _fixedUpdaters, [](Component* c) { c->FixedUpdate(); });
    ForEachSystem([fixedDelta](SceneSystem& s) { s.FixedStep(fixedDelta); });
    t.inFixedStep = false;
    _scheduler.ResumeAfterFixedStep();
}

void Scene::RunFrame(float unscaledDelta) {
    auto& t = Time::_state;
    const float dt = std::clamp(unscaledDelta, 0.0f, Time::maximumDeltaTime);
    t.frameCount += 1;
    t.unscaledDeltaTime = dt;
    t.realtime += dt;
    // At a time scale of 0 the game clock stands still and the accumulator gains nothing, while
    // Update and real time go on.
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;
    _scheduler.SetClock({t.time, t.realtime, t.frameCount});

    StartPending();
    // From an empty accumulator, a frame of 0.05 s with steps of 0.02 s runs two steps and carries
    // 0.01 s over.
    _accumulator += t.deltaTime;
    // A hair of slack keeps 50 frames of 0.02 s from losing a step to rounding.
    while (_accumulator + 1e-7 >= t.fixedDeltaTime) {
        _accumulator -= t.fixedDeltaTime;
        FixedStep(t.fixedDeltaTime);
    }
    // The slack can leave a tiny negative rest.
    if (_accumulator < 0) _accumulator = 0;

    ForEachSystem([](SceneSystem& s) { s.PreUpdate(); });
    ForEachRunning("Update", _updaters, [](Component* c) { c->Update(); });
    _scheduler.ResumeAfterUpdate();
    ForEachSystem([](SceneSystem& s) { s.PostUpdate(); });
    ForEachRunning("LateUpdate", _lateUpdaters, [](Component* c) { c->LateUpdate(); });
    ForEachSystem([](SceneSystem& s) { s.Render(); });
    _scheduler.ResumeAtEndOfFrame();
    FlushDestroyed();
}

void Scene::RunFrames(int frames, float frameDelta) {
    for (int i = 0; i < frames; ++i) RunFrame(frameDelta);
}

bool Scene::RunUntil(const std::function<bool()>& done, int maxFrames, float frameDelta) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each frame, so a condition already met runs none.
        if (done()) return true;
        RunFrame(frameDelta);
    }
    return done();
}

void Scene::SetApplicationPaused(bool paused) {
    // Components added by a hook lie past this count and are not told.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c->_destroyed || !c->_enableNotified) continue;
        Guard("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
    }
}

void Scene::DestroyNow(GameObject* object) {
    // Children go first, as a parent's OnDestroy may still look at them otherwise.
    const auto children = object->_transform.children();
    // The list is a copy, as each child detaches itself from this object's own list.
    for (Transform* child : children) DestroyNow(child->gameObject());
    if (object->activeInHierarchy()) object->PropagateActive(false);
    for (auto& c : object->_components) {
        if (c->_destroyed) continue;
        _scheduler.StopAll(c.get());
        // A component that never had its Awake gets no OnDestroy either.
        if (c->_awoken) Guard("OnDestroy", c.get(), [&c] { c->OnDestroy(); });
        c->_destroyed = true;
        c->MarkDestroyed();
        // Within the loop, so a later component's OnDestroy cannot look up one already destroyed.
        object->ForgetLookups();
    }
    // The list holds raw pointers, and this transform is freed with its object.
    if (object->_transform._moved) std::erase(_movedTransforms, &object->_transform);
    if (Transform* parent = object->_transform.parent()) parent->DetachChild(&object->_transform);
    object->_transform._parent = nullptr;
    object->_transform.ForgetWorld();
    object->MarkDestroyed();
}

void Scene::FlushDestroyed() {
    if (_pendingObjects.empty() && _pendingComponents.empty()) return;
    // OnDestroy may destroy more, so drain until nothing is left.
    while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
        // Taken out first, as hooks may queue more while the batch is walked; those wait for the
        // next round.
        auto components = std::move(_pendingComponents);
        _pendingComponents.clear();
        for (Component* c : components) {
            if (c->_destroyed) continue;
            if (c->_enableNotified) {
                c->_enableNotified = false;
                Guard("OnDisable", c, [c] { c->OnDisable(); });
            }
            _scheduler.StopAll(c);
            if (c->_awoken) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
            c->_destroyed = true;
            c->MarkDestroyed();
            c->_gameObject->ForgetLookups();
        }
        auto objects = std::move(_pendingObjects);
        _pendingObjects.clear();
        for (GameObject* object : objects)
            if (object->IsAlive()) DestroyNow(object);
    }
    // The lists of raw pointers are cleaned before the components are freed below, as the test
    // reads each component.
    std::erase_if(_components, [](Component* c) { return c->_destroyed; });
    std::erase_if(_unstarted, [](Component* c) { return c->_destroyed; });
    for (HookList* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters})
        std::erase_if(list->components, [](Component* c) { return c->_destroyed; });
    for (auto& object : _objects) {
        if (!object->IsAlive()) continue;
        std::erase_if(object->_components, [](const std::unique_ptr<Component>& c) { return c->_destroyed; });
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
}

}  // namespace hopline::platform
