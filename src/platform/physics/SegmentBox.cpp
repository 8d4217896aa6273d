#include "platform/physics/SegmentBox.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hopline::platform {
namespace {

// Below this squared gap the two points are too close together to give a direction, and the overlap test decides.
constexpr btScalar kTouching = 1e-12f;
// Sines of angles below this count as parallel.
constexpr btScalar kParallel = 1e-6f;
// A cross axis must beat a face by this much, so a segment along a box axis keeps the face's normal.
constexpr btScalar kPreferFace = 1e-6f;

}  // namespace

btScalar SegmentBox::SquaredDistance(const btVector3& point, const btVector3& halfExtents) {
    btScalar sum = 0;
    for (int i = 0; i < 3; ++i) {
        const btScalar out = std::abs(point[i]) - halfExtents[i];
        if (out > 0) sum += out * out;
    }
    return sum;
}

// The squared distance along the segment is convex and quadratic between the points where the segment crosses a
// face plane; the minimum of each piece is found exactly and the least of them kept.
btScalar SegmentBox::NearestAlong(const btVector3& from, const btVector3& along, const btVector3& halfExtents) {
    // Unused cuts stay at the far end, where they only make empty pieces.
    std::array<btScalar, 8> cuts{0, 1, 1, 1, 1, 1, 1, 1};
    int count = 2;
    for (int i = 0; i < 3; ++i) {
        if (along[i] == 0) continue;
        for (const btScalar plane : {-halfExtents[i], halfExtents[i]}) {
            const btScalar t = (plane - from[i]) / along[i];
            if (t > 0 && t < 1) cuts[count++] = t;
        }
    }
    std::sort(cuts.begin(), cuts.end());
    btScalar best = 0, bestSquared = SquaredDistance(from, halfExtents);
    for (std::size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
        const btScalar low = cuts[piece], high = cuts[piece + 1];
        if (high <= low) continue;
        const btVector3 middle = from + along * ((low + high) * btScalar(0.5));
        btScalar slope = 0, curve = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar side = middle[i] > halfExtents[i] ? 1 : (middle[i] < -halfExtents[i] ? -1 : 0);
            if (side == 0) continue;
            slope += (from[i] - side * halfExtents[i]) * along[i];
            curve += along[i] * along[i];
        }
        const btScalar t = curve > 0 ? std::clamp(-slope / curve, low, high) : low;
        const btScalar squared = SquaredDistance(from + along * t, halfExtents);
        if (squared < bestSquared) {
            bestSquared = squared;
            best = t;
        }
    }
    return best;
}

SegmentBox::Approach SegmentBox::Penetration(const btVector3& from, const btVector3& along,
                                             const btVector3& halfExtents) {
    btVector3 axes[6] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    int count = 3;
    for (int i = 0; i < 3; ++i) {
        const btVector3 cross = along.cross(axes[i]);
        if (cross.length2() > kParallel * kParallel * along.length2()) axes[count++] = cross.normalized();
    }
    btVector3 normal(0, 1, 0);
    btScalar overlap = BT_LARGE_FLOAT;
    for (int k = 0; k < count; ++k) {
        const btVector3& axis = axes[k];
        const btScalar reach = halfExtents.dot(axis.absolute());
        const btScalar a = from.dot(axis), b = (from + along).dot(axis);
        const btScalar outPlus = reach - std::min(a, b), outMinus = std::max(a, b) + reach;
        const btScalar least = std::min(outPlus, outMinus);
        if (least < overlap - (k < 3 ? 0 : kPreferFace)) {
            overlap = least;
            normal = outPlus <= outMinus ? axis : -axis;
        }
    }
    // The deepest point along the normal; a segment lying flat across it touches nearest the face or edge that
    // the normal comes out of.
    const btScalar tilt = normal.dot(along);
    btScalar t = tilt > 0 ? 0 : 1;
    if (std::abs(tilt) <= kParallel * along.length()) {
        btVector3 centre(0, 0, 0), feature = halfExtents;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(normal[i]) <= kParallel) continue;
            centre[i] = normal[i] > 0 ? halfExtents[i] : -halfExtents[i];
            feature[i] = 0;
        }
        t = NearestAlong(from - centre, along, feature);
    }
    const btVector3 deepest = from + along * t;
    return {normal, deepest + normal * overlap, -overlap};
}

SegmentBox::Approach SegmentBox::Nearest(const btVector3& from, const btVector3& to, const btVector3& halfExtents) {
    const btVector3 along = to - from;
    const btVector3 onSegment = from + along * NearestAlong(from, along, halfExtents);
    btVector3 onBox = onSegment;
    onBox.setMax(-halfExtents);
    onBox.setMin(halfExtents);
    const btVector3 gap = onSegment - onBox;
    const btScalar squared = gap.length2();
    if (squared <= kTouching) return Penetration(from, along, halfExtents);
    const btScalar distance = std::sqrt(squared);
    return {gap / distance, onBox, distance};
}

}  // namespace hopline::platform
