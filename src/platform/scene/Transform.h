#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace hopline::platform {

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
        _localPosition = p;
        Touch();
    }
    const glm::quat& localRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q) {
        _localRotation = glm::normalize(q);
        Touch();
    }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) {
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

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const { return glm::inverse(rotation()) * world; }

    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    // Turns by Euler degrees about the object's own axes.
    void Rotate(const glm::vec3& degrees) { SetLocalRotation(_localRotation * QuaternionFromEuler(degrees)); }
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    // Stamps that rise with every change of a local pose or parent, so the physics layer can find the
    // transforms that game code moved since it last looked without comparing every pose.
    std::uint64_t changeStamp() const { return _changeStamp; }
    // The latest stamp of this transform and its parents: it moves whenever the world pose may have.
    std::uint64_t worldChangeStamp() const;
    static std::uint64_t lastChangeStamp() { return _lastChangeStamp; }

private:
    friend class GameObject;
    friend class Scene;
    void DetachChild(Transform* child);
    void Touch() { _changeStamp = ++_lastChangeStamp; }

    static inline std::uint64_t _lastChangeStamp = 0;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    std::uint64_t _changeStamp = 0;
};

}  // namespace hopline::platform
