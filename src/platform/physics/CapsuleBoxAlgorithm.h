#pragma once
#include <btBulletCollisionCommon.h>

namespace hopline::platform {

// Contacts between a capsule and a box, worked out in closed form: a capsule is its core segment swept by its
// radius, a box its core box rounded by its margin, the very shapes the engine's general convex test iterates
// towards. The points, normals and thresholds are the ones that test reports, so the solver and the contact
// tracking cannot tell the two apart; only the cost differs.
class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool swapped);
    ~CapsuleBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    // The world's sweeps against tunnelling go through its own casts, never through this.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Registered once for capsule-then-box and once, swapped, for box-then-capsule.
    struct CreateFunc : public btCollisionAlgorithmCreateFunc {
        explicit CreateFunc(bool swapped) { m_swapped = swapped; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

private:
    btPersistentManifold* _manifold = nullptr;
    bool _ownManifold = false;
    bool _swapped;
};

}  // namespace hopline::platform
