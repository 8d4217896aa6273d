/*
 * Keeps each object's pose relative to its parent and works out the world pose on demand by
 * walking up the parents. World matrices, rotations and their inverses are cached until a change
 * here or above, and setters that take world values turn them into local ones first. Each change
 * ends in `Touch`, which stamps the transform, drops the caches below it and, where a watcher is
 * concerned, puts it on the scene's list of moved transforms.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {
namespace {

// `fmod` keeps the sign, so -90 becomes 270. Results within 0.0001 of a full turn become 0, so
// rounding noise just below zero does not read as nearly 360.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    return d >= 359.9999f ? 0.0f : d;
}

}  // namespace

glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerFromQuaternion(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; its row 1, column 2 is -sin(x).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&m](int row, int col) { return m[col][row]; };
    // Rounding can push the sine slightly past 1, where `asin` would give NaN.
    const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: the roll folds into the yaw.
        y = std::atan2(-at(2, 0), at(0, 0));
        // Only yaw minus roll survives at pitch 90: yaw 30 with roll 10 comes back as yaw 20, roll
        // 0.
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // `IsChildOf` also counts the transform itself; refusing a parent from below keeps cycles out,
    // which would make the upward walks endless.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // The world pose has to be read before the links change, since it depends on the old parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    const int watched = _watchedBelow;
    if (_parent) {
        _parent->ChangeWatchedBelow(-watched);
        _parent->DetachChild(this);
    }
    _parent = parent;
    if (_parent) {
        _parent->_children.push_back(this);
        _parent->ChangeWatchedBelow(watched);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 ps = _parent ? _parent->lossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent scale of 2 gives 3. An axis where the parent is 0 is
        // divided by 1 instead.
        _localScale = worldScale / glm::vec3(ps.x == 0 ? 1 : ps.x, ps.y == 0 ? 1 : ps.y, ps.z == 0 ? 1 : ps.z);
    }
    // Needed even after the setters: they skip equal values, and the scale was written directly.
    Touch();
}

void Transform::DetachChild(Transform* child) { std::erase(_children, child); }

void Transform::AddWatcher(Component* watcher) {
    _watchers.push_back(watcher);
    ChangeWatchedBelow(1);
}

void Transform::RemoveWatcher(Component* watcher) {
    if (std::erase(_watchers, watcher) > 0) ChangeWatchedBelow(-1);
}

void Transform::ChangeWatchedBelow(int delta) {
    if (delta == 0) return;
    for (Transform* t = this; t; t = t->_parent) t->_watchedBelow += delta;
}

void Transform::NoteMoved() {
    Scene* scene = _gameObject ? _gameObject->scene() : nullptr;
    if (!scene) return;
    // Set only once a scene is found; `Touch` then skips further calls, so the transform is listed
    // once.
    _moved = true;
    scene->NoteMoved(this);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (_worldKnown) return _world;
    const glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                            glm::scale(glm::mat4(1), _localScale);
    // Asking the parent first fills its cache too, which `ForgetWorld` relies on when it stops at
    // a transform with nothing cached.
    _world = _parent ? _parent->localToWorldMatrix() * local : local;
    _worldKnown = true;
    return _world;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    if (_inverseKnown) return _inverse;
    _inverse = glm::inverse(localToWorldMatrix());
    _inverseKnown = true;
    return _inverse;
}

glm::vec3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

std::uint64_t Transform::worldChangeStamp() const {
    std::uint64_t stamp = _changeStamp;
    // `Touch` does not stamp children, so a parent's move shows only here: own stamp 5 under a
    // parent at 9 gives 9.
    for (const Transform* t = _parent; t; t = t->_parent) stamp = std::max(stamp, t->_changeStamp);
    return stamp;
}

glm::quat Transform::rotation() const {
    if (!_rotationKnown) {
        _worldRotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
        _rotationKnown = true;
    }
    return _worldRotation;
}

const glm::quat& Transform::inverseRotation() const {
    if (!_inverseRotationKnown) {
        _inverseRotation = glm::inverse(rotation());
        _inverseRotationKnown = true;
    }
    return _inverseRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    SetLocalRotation(_parent ? _parent->inverseRotation() * world : world);
}

glm::vec3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // A target at the same spot gives no direction to normalize, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAtLH points +z at the target, matching forward = +z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace hopline::platform
