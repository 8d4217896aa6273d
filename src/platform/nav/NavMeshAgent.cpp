#include "platform/nav/NavMeshAgent.h"

#include <utility>

namespace hopline::platform {

void NavMeshAgent::SetNavMesh(std::shared_ptr<const NavMesh> mesh) {
    _mesh = std::move(mesh);
    _onMesh = false;
    _destination.reset();
    ResetPath();
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    ResetPath();
    const auto onMesh = _mesh ? _mesh->SamplePosition(position, sampleExtents) : std::nullopt;
    _onMesh = onMesh.has_value();
    _position = onMesh.value_or(position);
    return _onMesh;
}

bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
    ResetPath();
    if (!_mesh || !_onMesh) return false;
    const auto from = _mesh->Nearest(_position, sampleExtents);
    const std::optional<NavPoint>& to = DestinationOnMesh(destination);
    if (!from || !to) return false;
    NavPath path = _mesh->FindPath(*from, *to);
    if (path.status == NavPathStatus::Invalid) return false;
    _path = std::move(path);
    return true;
}

// A probe measuring the way to a fixed line asks for the same destination time after time, so its mesh point is
// looked for again only when the destination, the extents or the mesh change.
const std::optional<NavPoint>& NavMeshAgent::DestinationOnMesh(const glm::vec3& destination) {
    if (!_destination || _destination->asked != destination || _destination->extents != sampleExtents)
        _destination = Destination{destination, sampleExtents, _mesh->Nearest(destination, sampleExtents)};
    return _destination->onMesh;
}

}  // namespace hopline::platform
