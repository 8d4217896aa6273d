#pragma once
#include "platform/physics/ShapeWalk.h"

namespace hopline::platform {

class Collider;

// Walks the broadphase along one box's straight sweep and keeps the nearest collider the filter accepts. Boxes,
// alone or as parts of a body, are answered exactly by BoxSweep; every other shape by the engine's own sweep. A
// collider the box starts inside (or touching) is passed over.
class NearestSweep : public ShapeWalk {
public:
    // The box starts at `start`, is `half` across, and travels `reach` along `unit` (of length one).
    NearestSweep(const QueryFilter& filter, const btBoxShape& box, const btTransform& start, const btVector3& unit,
                 float reach);

    // Walks the world's broadphase; the answer is in hitCollider, distance, normal and point.
    void Cast(btCollisionWorld& world);

    Collider* hitCollider = nullptr;
    float distance;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};

private:
    void TestShape(btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                   int childIndex) override;
    void TestByEngine(btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                      int childIndex);
    void Offer(Collider* collider, float at, const btVector3& facing, const btVector3& where);

    const btBoxShape& _box;
    btTransform _start;
    btVector3 _unit;
    float _reach;
};

}  // namespace hopline::platform
