#pragma once
#include <memory>

#include "platform/data/Result.h"
#include "platform/nav/NavMesh.h"

namespace hopline {

struct CourseDefinition;

// The navigation mesh of a course: its static geometry and solid elements seen by a racer-sized walker, with
// the course's links across the jumps, walls and gadgets that walking alone does not cross.
class CourseNavMesh {
public:
    static platform::NavMeshSettings Settings();
    static platform::NavMeshGeometry Geometry(const CourseDefinition& course);
    static platform::Result<std::shared_ptr<platform::NavMesh>> Build(const CourseDefinition& course);
};

}  // namespace hopline
