#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace hopline::platform {

class Component;
class GameObject;

// Euler angles in degrees, applied Z, then X, then Y (a yaw of 90 turns forward +z into +x).
glm::quat QuaternionFromEuler(const glm::vec3& degrees);
// The inverse: x in -90..90 read as 0..360, each angle in 0..360.
glm::vec3 EulerFromQuaternion(const glm::quat& rotation);

// Position, rotation and scale of a scene object within its parent, and the hierarchy.
class Transform {
public:
    explicit Transform(GameObject* owner) : _gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _gameObject; }
    Transform* parent() const { return _parent; }
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(index); }
    // Keeps the world pose when `worldPositionStays`, as re-parenting a placed object should.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    const glm::vec3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p) {
        if (p == _localPosition) return;
        _localPosition = p;
        Touch();
    }
    const glm::quat& localRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q) {
        const glm::quat unit = glm::normalize(q);
        if (unit == _localRotation) return;
        _localRotation = unit;
        Touch();
    }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) {
        if (s == _localScale) return;
        _localScale = s;
        Touch();
    }
    glm::vec3 localEulerAngles() const { return EulerFromQuaternion(_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const { return EulerFromQuaternion(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const { return inverseRotation() * world; }

    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    // Turns by Euler degrees about the object's own axes.
    void Rotate(const glm::vec3& degrees) { SetLocalRotation(_localRotation * QuaternionFromEuler(degrees)); }
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    // Stamps that rise with every real change of a local pose or parent (setting the value it already has is
    // no change), so the physics layer can tell the transforms that game code moved since it last looked.
    std::uint64_t changeStamp() const { return _changeStamp; }
    // The latest stamp of this transform and its parents: it moves whenever the world pose may have.
    std::uint64_t worldChangeStamp() const;

    // A component that mirrors its transform elsewhere (a collider or body in the physics world) watches it. A
    // transform with a watcher on it or under it goes on its scene's list of moved transforms when it changes,
    // so the physics world looks at what moved instead of at every collider.
    void AddWatcher(Component* watcher);
    void RemoveWatcher(Component* watcher);
    const std::vector<Component*>& watchers() const { return _watchers; }
    // Whether this transform or one under it has a watcher.
    bool IsWatched() const { return _watchedBelow > 0; }

private:
    friend class GameObject;
    friend class Scene;
    void DetachChild(Transform* child);
    void Touch() {
        _changeStamp = ++_lastChangeStamp;
        ForgetWorld();
        if (_watchedBelow > 0 && !_moved) NoteMoved();
    }
    // A transform knows its world matrix or rotation only while its parents know theirs, so the walk stops at the
    // first transform that has nothing to forget.
    void ForgetWorld() {
        if (!_worldKnown && !_rotationKnown) return;
        _worldKnown = false;
        _inverseKnown = false;
        _rotationKnown = false;
        _inverseRotationKnown = false;
        for (Transform* child : _children) child->ForgetWorld();
    }
    // The world rotation undone, kept with it (it is known only while the world rotation is).
    const glm::quat& inverseRotation() const;
    void NoteMoved();
    // Counts the watchers on this transform and its parents, since the world pose of all of them moves with it.
    void ChangeWatchedBelow(int delta);

    static inline std::uint64_t _lastChangeStamp = 0;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    std::uint64_t _changeStamp = 0;
    std::vector<Component*> _watchers;
    int _watchedBelow = 0;  // watchers on this transform and under it
    bool _moved = false;    // on the scene's list of moved transforms
    // The world matrix, its inverse, the world rotation and its inverse, worked out when first asked for after a change
    // here or above.
    mutable glm::mat4 _world{1};
    mutable glm::mat4 _inverse{1};
    mutable glm::quat _worldRotation{1, 0, 0, 0};
    mutable glm::quat _inverseRotation{1, 0, 0, 0};
    mutable bool _worldKnown = false;
    mutable bool _inverseKnown = false;
    mutable bool _rotationKnown = false;
    mutable bool _inverseRotationKnown = false;
};

}  // namespace hopline::platform
