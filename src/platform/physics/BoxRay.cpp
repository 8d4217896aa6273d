/*
 * Clips a ray against the box's three slabs, keeping the latest entry and the earliest exit, then
 * turns the entered face's normal back into world space.
 */
#include "platform/physics/BoxRay.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hopline::platform {

std::optional<BoxRay::Entry> BoxRay::Enter(const btTransform& pose, const btVector3& halfExtents,
                                           const btVector3& origin, const btVector3& unit, float maxDistance) {
    const btVector3 from = pose.invXform(origin);
    const btVector3 along = unit * pose.getBasis();  // the basis turned back: into the box's frame
    float enter = -std::numeric_limits<float>::infinity();
    // Starting at maxDistance makes a box beyond reach fail the enter > leave test.
    float leave = maxDistance;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float h = halfExtents[axis];
        const float o = from[axis];
        const float d = along[axis];
        // Parallel to this slab: the ray is in it all along or never.
        if (d == 0) {
            if (std::abs(o) > h) return std::nullopt;
            continue;
        }
        const float t0 = (-h - o) / d;
        const float t1 = (h - o) / d;
        const float near = std::min(t0, t1);
        // Strictly greater, so when two slabs are entered together the lower axis gives the
        // normal.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, std::max(t0, t1));
        if (enter > leave) return std::nullopt;
    }
    // With half extent 1, origin x = -3 and direction +x, t0 is 2 and t1 is 4: distance 2, normal
    // -x.
    if (enterAxis < 0 || enter <= 0) return std::nullopt;
    btVector3 local(0, 0, 0);
    local[enterAxis] = along[enterAxis] > 0 ? -1 : 1;
    return Entry{enter, pose.getBasis() * local};
}

}  // namespace hopline::platform
