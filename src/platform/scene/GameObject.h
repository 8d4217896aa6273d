#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace hopline::platform {

class Component;
class Scene;

// A scene object: a name, tag, layer, a transform in the hierarchy and the components that give it behaviour.
// Objects are made by Scene::CreateGameObject. A template is built under an inactive root and activated when
// complete, so that Awake sees the authored fields as it would on a copied template.
class GameObject : public Object {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer == _layer) return;
        _layer = layer;
        ++_layerRevision;
    }
    // Rises with every change of any object's layer, so the physics world looks at layers only after one.
    static std::uint64_t layerRevision() { return _layerRevision; }
    Scene* scene() const { return _scene; }
    Transform* transform() { return &_transform; }
    const Transform* transform() const { return &_transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroying() const { return _destroying; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    // The answer for each type asked is kept until a component is added or destroyed, as a racer asks the same
    // objects for the same types every step and a cast through every component is dear.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& kept : _lookups)
            if (kept.type == type) return static_cast<T*>(kept.found);
        T* found = FindComponent<T>();
        _lookups.push_back({type, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) found.push_back(t);
        return found;
    }
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (Transform* child : _transform.children()) child->gameObject()->CollectInChildren(found, includeInactive);
    }
    struct Lookup {
        const std::type_info* type;
        void* found;  // the T* itself, so that a cast to an interface comes back as it went in
    };

    template <class T>
    T* FindComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    static bool IsGone(const Component* c);
    // A component came or went, so every kept answer may be wrong.
    void ForgetLookups() { _lookups.clear(); }
    void Attach(std::unique_ptr<Component> component);
    // Brings this object's components (and its active children's) in line with activeInHierarchy.
    void PropagateActive(bool nowActive);

    static inline std::uint64_t _layerRevision = 0;

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroying = false;
    Transform _transform{this};
    mutable std::vector<Lookup> _lookups;  // before the components, so that it outlives them
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace hopline::platform
