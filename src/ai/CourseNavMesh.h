#pragma once
#include <memory>

#include "platform/data/Result.h"
#include "platform/nav/NavMesh.h"

namespace hopline::platform {
class GameObject;
}

namespace hopline {

class NavMeshManager;
struct CourseDefinition;

// The navigation mesh of a course: its static geometry and solid elements seen by a racer-sized walker, with
// the course's links across the jumps, walls and gadgets that walking alone does not cross.
class CourseNavMesh {
public:
    static platform::NavMeshSettings Settings();
    static platform::NavMeshGeometry Geometry(const CourseDefinition& course);
    // Built, or loaded from the store of built meshes, on the first ask for this geometry, then shared (NavMeshCache).
    static platform::Result<std::shared_ptr<platform::NavMesh>> Build(const CourseDefinition& course);
    // Gives a course copy its live ranking, with a probe on the course's mesh. A course whose mesh cannot be
    // built is warned about and ranks nobody: its probe is never on a mesh.
    static NavMeshManager* AddTo(platform::GameObject& courseRoot, const CourseDefinition& course);
};

}  // namespace hopline
