/*
 * Derives a pole's foot, top and jump-off point from its box collider and has the simulation
 * predict a flight from that last point.
 */
#include "course/PolePlatform.h"

#include "course/GadgetPathSimulation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Transform.h"

namespace hopline {
namespace {

// World height is the box's local y size times the world scale. Without a box it is 0, and foot,
// top and jump point fall together on the pole's own position.
float ColliderHeight(const PolePlatform& pole) {
    const auto* box = pole.GetComponent<platform::BoxCollider>();
    return box ? box->size().y * pole.transform()->lossyScale().y : 0;
}

}  // namespace

// The foot of the pole's box, so the way up runs over the whole pole.
glm::vec3 PolePlatform::GetStartPosition() const {
    return transform()->position() - glm::vec3(0, ColliderHeight(*this) / 2, 0);
}

glm::vec3 PolePlatform::GetFinishPosition() const {
    return GetStartPosition() + glm::vec3(0, ColliderHeight(*this), 0);
}

// With the foot at y 1, a height of 4 and jumpRange 0.25, the point is at y 2.
glm::vec3 PolePlatform::GetJumpPosition() const {
    const glm::vec3 start = GetStartPosition();
    return start + (GetFinishPosition() - start) * jumpRange;
}

void PolePlatform::CalculateJumpPath() {
    GadgetPathSimulation* simulation = GadgetPathSimulation::For("pole");
    if (!simulation) return;
    jumpPath = simulation->PoleSimulation(GetJumpPosition(), *this);
    simulation->ResetPlayer();
}

}  // namespace hopline
