#pragma once
#include <memory>

namespace hopline::platform {

// Shared by an object and every Ref to it; goes false when the object is destroyed.
struct Lifetime {
    bool alive = true;
};

// The base of scene objects and components: whatever a Ref can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _lifetime->alive = false; }

    bool IsAlive() const { return _lifetime->alive; }
    const std::shared_ptr<Lifetime>& LifetimeToken() const { return _lifetime; }

protected:
    void MarkDestroyed() { _lifetime->alive = false; }

private:
    std::shared_ptr<Lifetime> _lifetime = std::make_shared<Lifetime>();
};

// A weak handle to a scene object or component: it reads as null once its target is destroyed,
// so a reference kept across frames can never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target ? target->LifetimeToken() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _lifetime && _lifetime->alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<Lifetime> _lifetime;
};

}  // namespace hopline::platform
