#pragma once
#include <LinearMath/btTransform.h>

#include <optional>

namespace hopline::platform {

// Where a box moving in a straight line first touches a resting box, worked out exactly by separating axes (the
// faces of both boxes and the crosses of their edges): along every axis the moving box overlaps the other for an
// interval of the way, and it touches it where the last of those intervals begins. Both boxes are closed; one
// that already overlaps the other at the start never touches it.
class BoxSweep {
public:
    struct Contact {
        float distance;    // along the unit direction from the start
        btVector3 normal;  // out of the resting box's surface where it is touched, unit length
        btVector3 point;   // on the resting box's surface
    };

    // Each box is placed by its pose (centre and axes) and sized by its half extents; `unit` is the direction of
    // the moving box's travel, of length one, over `maxDistance`.
    static std::optional<Contact> Touch(const btTransform& moving, const btVector3& movingHalf, const btVector3& unit,
                                        float maxDistance, const btTransform& resting, const btVector3& restingHalf);
};

}  // namespace hopline::platform
