#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/Result.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/nav/NavMeshSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace hopline::platform {

enum class NavPathStatus { Invalid, Partial, Complete };

// A path's corner points from its start to its end, links included; Partial when the end was not reachable
// and the path stops at the nearest point that is.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners;
};

// A point on the mesh and the polygon it lies on, as a path query starts or ends.
struct NavPoint {
    std::uint64_t polygon = 0;
    glm::vec3 position{0};
};

// A navigation mesh built with Recast from solid geometry, with Detour links for the hops, and the path
// queries on it.
class NavMesh {
public:
    // Raised whenever BuildData makes other data from the same geometry and settings, so that meshes kept from an
    // older build are made again.
    static constexpr unsigned BuildRevision = 1;

    // BuildData and FromData in one.
    static Result<std::shared_ptr<NavMesh>> Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    static Result<NavMeshData> BuildData(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    // The mesh of data BuildData made; data that is not a whole Detour tile is refused.
    static Result<std::shared_ptr<NavMesh>> FromData(const NavMeshData& data, const NavMeshSettings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The point of the mesh nearest to `position` within the box of `halfExtents` around it, if any.
    std::optional<NavPoint> Nearest(const glm::vec3& position, const glm::vec3& halfExtents) const;
    // Nearest's point alone.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& position, const glm::vec3& halfExtents) const;
    // The path between two points of this mesh.
    NavPath FindPath(const NavPoint& start, const NavPoint& end) const;
    // The path between the mesh points nearest to `start` and `end`, each looked for within `halfExtents`.
    NavPath FindPath(const glm::vec3& start, const glm::vec3& end, const glm::vec3& halfExtents) const;

    int PolygonCount() const { return _polygonCount; }
    // How many of the given links reach the mesh at both ends.
    int ConnectedLinkCount() const { return _connectedLinks; }
    const NavMeshSettings& settings() const { return _settings; }

private:
    struct Parts;
    NavMesh(std::unique_ptr<Parts> parts, const NavMeshSettings& settings, int polygons, int links);

    std::unique_ptr<Parts> _parts;
    NavMeshSettings _settings;
    int _polygonCount = 0;
    int _connectedLinks = 0;
};

}  // namespace hopline::platform
