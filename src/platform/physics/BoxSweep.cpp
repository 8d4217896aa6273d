/*
 * Sweeps one oriented box along a line against another by projecting both onto up to 15 axes.
 * Touch intersects the stretches of travel in which the projections overlap; the latest start
 * gives both the distance and the normal. The contact point comes last: the moving box is placed
 * at that distance, and its farthest point against the normal is clamped into the resting box.
 */
#include "platform/physics/BoxSweep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace hopline::platform {
namespace {

// Crosses of nearly parallel edges say nothing a face axis does not already say, and their direction is noise.
constexpr float kParallelEdges = 1e-6f;

// Half the length of the box's shadow on `axis`, which must be of unit length: half extents (1, 2,
// 3) on the box's own y axis give 2.
float Radius(const btMatrix3x3& basis, const btVector3& half, const btVector3& axis) {
    return half.x() * std::abs(axis.dot(basis.getColumn(0))) + half.y() * std::abs(axis.dot(basis.getColumn(1))) +
           half.z() * std::abs(axis.dot(basis.getColumn(2)));
}

// The point of the moving box farthest along `toward`, taking the middle of a face or edge that lies square to it.
btVector3 Support(const btTransform& pose, const btVector3& half, const btVector3& toward) {
    btVector3 point = pose.getOrigin();
    for (int i = 0; i < 3; ++i) {
        const btVector3 axis = pose.getBasis().getColumn(i);
        const float along = axis.dot(toward);
        if (std::abs(along) > kParallelEdges) point += axis * (along > 0 ? half[i] : -half[i]);
    }
    return point;
}

// Clamping in the box's own frame gives its nearest point; one already inside keeps its place.
btVector3 ClampInto(const btTransform& pose, const btVector3& half, const btVector3& point) {
    btVector3 local = pose.invXform(point);
    for (int i = 0; i < 3; ++i) local[i] = std::clamp(local[i], -half[i], half[i]);
    return pose(local);
}

}  // namespace

std::optional<BoxSweep::Contact> BoxSweep::Touch(const btTransform& moving, const btVector3& movingHalf,
                                                 const btVector3& unit, float maxDistance, const btTransform& resting,
                                                 const btVector3& restingHalf) {
    std::array<btVector3, 15> axes;
    int count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = moving.getBasis().getColumn(i);
    for (int i = 0; i < 3; ++i) axes[count++] = resting.getBasis().getColumn(i);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const btVector3 cross = moving.getBasis().getColumn(i).cross(resting.getBasis().getColumn(j));
            // The squared length is the squared sine of the angle between the edges, so pairs
            // within about 0.001 radians are dropped. The rest are normalized because any axis may
            // be returned as the normal.
            if (cross.length2() > kParallelEdges) axes[count++] = cross.normalized();
        }
    const btVector3 apart = resting.getOrigin() - moving.getOrigin();
    float enter = -std::numeric_limits<float>::infinity();
    float leave = maxDistance;
    btVector3 normal(0, 0, 0);
    for (int k = 0; k < count; ++k) {
        const btVector3& axis = axes[k];
        const float gap = axis.dot(apart);
        const float reach = Radius(moving.getBasis(), movingHalf, axis) + Radius(resting.getBasis(), restingHalf, axis);
        const float closing = axis.dot(unit);
        // Moving square to this axis: the boxes overlap along it all the way or never.
        if (closing == 0) {
            if (std::abs(gap) > reach) return std::nullopt;
            continue;
        }
        // For gap 5, reach 2 and closing 1, the overlap lasts from 3 to 7 along the way.
        const float t0 = (gap - reach) / closing;
        const float t1 = (gap + reach) / closing;
        const float near = std::min(t0, t1);
        // A tie keeps the earlier axis, so face axes, listed first, win over edge crosses.
        if (near > enter) {
            enter = near;
            // The sign is chosen so that the normal points against the travel.
            normal = closing > 0 ? -axis : axis;
        }
        leave = std::min(leave, std::max(t0, t1));
        if (enter > leave) return std::nullopt;
    }
    if (!(enter > 0)) return std::nullopt;
    btTransform there = moving;
    there.setOrigin(moving.getOrigin() + unit * enter);
    const btVector3 point = ClampInto(resting, restingHalf, Support(there, movingHalf, -normal));
    return Contact{enter, normal, point};
}

}  // namespace hopline::platform
