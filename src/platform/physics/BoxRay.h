#pragma once
#include <LinearMath/btTransform.h>

#include <optional>

namespace hopline::platform {

// Where a ray enters a box, worked out exactly in the box's own frame (three slabs, one per axis), so the
// answer is the same for a ray of any length along the same line. The box is closed: a ray that only grazes a
// face or runs along an edge still enters it there. A ray that starts inside or on the box does not enter it.
class BoxRay {
public:
    struct Entry {
        float distance;    // along the unit direction from the origin
        btVector3 normal;  // the face the ray enters through, in world space, unit length
    };

    // `pose` places the box's centre and axes in the world; `unit` is the ray's direction, of length one.
    static std::optional<Entry> Enter(const btTransform& pose, const btVector3& halfExtents, const btVector3& origin,
                                      const btVector3& unit, float maxDistance);
};

}  // namespace hopline::platform
