#include "ai/CourseNavMesh.h"

#include "ai/NavMeshManager.h"
#include "course/CourseDefinition.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Transform.h"

namespace hopline {

namespace {

// Links are joined to ground within this distance of their ends.
constexpr float kLinkRadius = 1.0f;

void AddBox(platform::NavMeshGeometry& geometry, const CourseBox& box, float minDepth) {
    geometry.AddBox(box.position, box.size, platform::QuaternionFromEuler(box.rotation), minDepth);
}

}  // namespace

// The walker is a racer; the default settings are sized for a racer's capsule.
platform::NavMeshSettings CourseNavMesh::Settings() { return {}; }

platform::NavMeshGeometry CourseNavMesh::Geometry(const CourseDefinition& course) {
    const platform::NavMeshSettings settings = Settings();
    platform::NavMeshGeometry geometry;
    for (const CourseGeometry& piece : course.geometry) AddBox(geometry, piece.box, settings.minBoxDepth);
    for (const CourseElement& element : course.elements)
        if (element.solid) AddBox(geometry, element.box, settings.minBoxDepth);
    for (const CourseNavLink& link : course.navLinks)
        geometry.AddLink({link.from, link.to, kLinkRadius, link.bidirectional});
    return geometry;
}

platform::Result<std::shared_ptr<platform::NavMesh>> CourseNavMesh::Build(const CourseDefinition& course) {
    return platform::NavMeshCache::Get(Geometry(course), Settings());
}

NavMeshManager* CourseNavMesh::AddTo(platform::GameObject& courseRoot, const CourseDefinition& course) {
    auto* manager = courseRoot.AddComponent<NavMeshManager>();
    // Every race on a course has the same mesh, so it is built (or loaded) on the first one only.
    platform::Result<std::shared_ptr<platform::NavMesh>> mesh = Build(course);
    if (mesh)
        manager->agent.SetNavMesh(*mesh);
    else
        platform::Log::Warning("navigation mesh of course '" + course.name + "' not built: " + mesh.Error());
    return manager;
}

}  // namespace hopline
