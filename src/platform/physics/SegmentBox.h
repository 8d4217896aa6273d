#pragma once
#include <LinearMath/btVector3.h>

namespace hopline::platform {

// The nearest approach of a line segment to a solid box centred on the origin and lined up with the axes, in
// closed form. Apart, it gives the exact closest points; once the segment reaches into the box, it gives the
// separating axis of least overlap among the box's faces and the segment's crosses with the box's axes.
class SegmentBox {
public:
    struct Approach {
        btVector3 normal;   // unit, from the box towards the segment
        btVector3 onBox;    // on the box's surface, nearest the segment or under its deepest point
        btScalar distance;  // from there to the segment; negative: how far it must move along normal to get out
    };

    static Approach Nearest(const btVector3& from, const btVector3& to, const btVector3& halfExtents);

private:
    static btScalar SquaredDistance(const btVector3& point, const btVector3& halfExtents);
    static btScalar NearestAlong(const btVector3& from, const btVector3& along, const btVector3& halfExtents);
    static Approach Penetration(const btVector3& from, const btVector3& along, const btVector3& halfExtents);
};

}  // namespace hopline::platform
