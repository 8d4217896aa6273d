/*
 * Derives a racer's running direction from the launch direction and predicts flights from the top
 * of the box.
 */
#include "course/Trampoline.h"

#include "course/GadgetPathSimulation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Transform.h"

namespace hopline {

// An x of exactly 0, as in the default straight-up jumpDirection, counts as +x.
glm::vec3 Trampoline::GetMoveDirection() const {
    return jumpDirection.x >= 0 ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
}

void Trampoline::CalculatePaths() {
    paths.clear();
    GadgetPathSimulation* simulation = GadgetPathSimulation::For("trampoline");
    const auto* box = GetComponent<platform::BoxCollider>();
    // paths is already cleared, so a missing simulation or box leaves no stale flights.
    if (!simulation || !box) return;
    const glm::vec3 scale = transform()->lossyScale();
    const glm::vec3 top = transform()->position() + box->center() + glm::vec3(0, box->size().y / 2 * scale.y, 0);
    const glm::vec3 across(box->size().x / 2 * scale.x, 0, 0);
    // paths keeps this order: middle, -x end, +x end.
    for (const glm::vec3& ground : {top, top - across, top + across}) {
        paths.push_back(simulation->TrampolineSimulation(ground, *this));
        simulation->ResetPlayer();
    }
}

}  // namespace hopline
