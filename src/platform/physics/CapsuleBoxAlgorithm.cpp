#include "platform/physics/CapsuleBoxAlgorithm.h"

#include <new>

#include "platform/physics/SegmentBox.h"

namespace hopline::platform {

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         bool swapped)
    : btActivatingCollisionAlgorithm(info, body0, body1), _manifold(info.m_manifold), _swapped(swapped) {}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
    if (_ownManifold && _manifold) m_dispatcher->releaseManifold(_manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo&, btManifoldResult* result) {
    const btCollisionObjectWrapper* capsuleSide = _swapped ? body1 : body0;
    const btCollisionObjectWrapper* boxSide = _swapped ? body0 : body1;
    // Made on the first test rather than up front, as the pair may only start to need one later.
    if (!_manifold) {
        _manifold = m_dispatcher->getNewManifold(capsuleSide->getCollisionObject(), boxSide->getCollisionObject());
        _ownManifold = true;
    }
    result->setPersistentManifold(_manifold);

    const auto* capsule = static_cast<const btCapsuleShape*>(capsuleSide->getCollisionShape());
    const auto* box = static_cast<const btBoxShape*>(boxSide->getCollisionShape());
    const btTransform& boxPose = boxSide->getWorldTransform();
    const btTransform& capsulePose = capsuleSide->getWorldTransform();
    btVector3 up(0, 0, 0);
    up[capsule->getUpAxis()] = capsule->getHalfHeight();
    const btVector3 centre = boxPose.invXform(capsulePose.getOrigin());
    const btVector3 reach = boxPose.getBasis().transpose() * (capsulePose.getBasis() * up);
    const SegmentBox::Approach approach =
        SegmentBox::Nearest(centre - reach, centre + reach, box->getHalfExtentsWithoutMargin());

    // The engine's general test looks this far past touching, and the manifold then drops what lies beyond its
    // own breaking threshold.
    const btScalar margins = capsule->getMargin() + box->getMargin();
    const btScalar lookAhead =
        margins + _manifold->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    const btScalar separation = approach.distance - margins;
    if (separation < lookAhead) {
        // Point and normal on the box, which is the manifold's second body whichever way round the pair came.
        const btVector3 onBox = boxPose(approach.onBox + approach.normal * box->getMargin());
        result->addContactPoint(boxPose.getBasis() * approach.normal, onBox, separation);
    }
    if (_ownManifold) result->refreshContactPoints();
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (_manifold && _ownManifold) manifolds.push_back(_manifold);
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return new (memory) CapsuleBoxAlgorithm(info, body0, body1, m_swapped);
}

}  // namespace hopline::platform
