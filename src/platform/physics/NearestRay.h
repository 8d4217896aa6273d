#pragma once
#include "platform/physics/ShapeWalk.h"

namespace hopline::platform {

class Collider;

// Walks the broadphase along one ray and keeps the nearest collider the filter accepts. Boxes, alone or as parts
// of a body, are answered exactly by BoxRay; every other shape by the engine's own ray test. A collider the ray
// starts inside (or on) is passed over.
class NearestRay : public ShapeWalk {
public:
    // `unit` is the ray's direction, of length one; the ray ends `reach` from `origin`.
    NearestRay(const QueryFilter& filter, const btVector3& origin, const btVector3& unit, float reach);

    // Walks the world's broadphase; the answer is in hitCollider, distance and normal.
    void Cast(btCollisionWorld& world);

    Collider* hitCollider = nullptr;
    float distance;
    btVector3 normal{0, 0, 0};

private:
    void TestShape(btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                   int childIndex) override;
    void TestByEngine(btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                      int childIndex);
    void Offer(Collider* collider, float at, const btVector3& facing);

    btVector3 _origin;
    btVector3 _unit;
    float _reach;
};

}  // namespace hopline::platform
