#include "platform/nav/NavMeshAgent.h"

#include <utility>

namespace hopline::platform {

void NavMeshAgent::SetNavMesh(std::shared_ptr<const NavMesh> mesh) {
    _mesh = std::move(mesh);
    _onMesh = false;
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
    NavPath path = _mesh->FindPath(_position, destination, sampleExtents);
    if (path.status == NavPathStatus::Invalid) return false;
    _path = std::move(path);
    return true;
}

}  // namespace hopline::platform
