#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/nav/NavMesh.h"

namespace hopline::platform {

// A probe on a navigation mesh: it is put somewhere, then asked for the way to a destination. Paths are
// worked out at once when asked for, so a request is never left pending.
class NavMeshAgent {
public:
    // How far from a given point the mesh is looked for when the agent is put there or given a destination.
    glm::vec3 sampleExtents{2.0f, 4.0f, 2.0f};

    void SetNavMesh(std::shared_ptr<const NavMesh> mesh);
    const NavMesh* navMesh() const { return _mesh.get(); }

    // Moves the agent at once to the mesh point nearest `position`; answers whether there is one. A failed
    // warp leaves the agent off the mesh and drops its path.
    bool Warp(const glm::vec3& position);
    bool isOnNavMesh() const { return _onMesh; }
    const glm::vec3& position() const { return _position; }

    // Asks for the way from the agent to `destination`; refused when the agent is off the mesh or no way
    // leads towards the destination.
    bool SetDestination(const glm::vec3& destination);
    bool pathPending() const { return false; }
    bool hasPath() const { return !_path.corners.empty(); }
    NavPathStatus pathStatus() const { return _path.status; }
    const std::vector<glm::vec3>& corners() const { return _path.corners; }
    void ResetPath() { _path = NavPath{}; }

private:
    // A destination asked for and the mesh point it was found to lie nearest, within the extents of that time.
    struct Destination {
        glm::vec3 asked;
        glm::vec3 extents;
        std::optional<NavPoint> onMesh;
    };

    const std::optional<NavPoint>& DestinationOnMesh(const glm::vec3& destination);

    std::shared_ptr<const NavMesh> _mesh;
    std::optional<Destination> _destination;
    glm::vec3 _position{0};
    bool _onMesh = false;
    NavPath _path;
};

}  // namespace hopline::platform
