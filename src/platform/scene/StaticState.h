#pragma once
#include <functional>
#include <memory>

namespace hopline::platform {

// Static singletons and static events register a reset here, and tearing a scene down runs them all,
// so no state survives from one scene (or one test) into the next.
class StaticState {
public:
    static void Register(const void* owner, std::function<void()> reset);
    static void Unregister(const void* owner);
    static void ResetAll();
};

// A static slot for a scene singleton (`GameManager::Instance`): a plain pointer that is cleared on teardown.
template <class T>
class Instance {
public:
    Instance() {
        StaticState::Register(this, [this] { _value = nullptr; });
    }
    ~Instance() { StaticState::Unregister(this); }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    Instance& operator=(T* value) {
        _value = value;
        return *this;
    }
    operator T*() const { return _value; }
    T* operator->() const { return _value; }
    T* Get() const { return _value; }

private:
    T* _value = nullptr;
};

// A manager made on first use (`SeasonManager::Instance`), dropped on teardown and made afresh next time.
template <class T>
class LazyInstance {
public:
    LazyInstance() {
        StaticState::Register(this, [this] { _value.reset(); });
    }
    ~LazyInstance() { StaticState::Unregister(this); }
    LazyInstance(const LazyInstance&) = delete;
    LazyInstance& operator=(const LazyInstance&) = delete;

    T& Get() {
        if (!_value) _value = std::make_unique<T>();
        return *_value;
    }
    T* operator->() { return &Get(); }
    bool Exists() const { return _value != nullptr; }

private:
    std::unique_ptr<T> _value;
};

}  // namespace hopline::platform
