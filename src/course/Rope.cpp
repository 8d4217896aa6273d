/*
 * Links a rope segment to its spawner and body, passes pushes on to that body and predicts a
 * flight off the rope. Awake caches both links; a missing spawner is looked up again on demand, a
 * missing body is not.
 */
#include "course/Rope.h"

#include <glm/geometric.hpp>

#include "course/GadgetPathSimulation.h"
#include "course/RopeSpawn.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace hopline {
namespace {

// Above this speed a segment takes no more pushes, and how strong a push is.
constexpr float kMaxPushedSpeed = 1.5f;
constexpr float kPushScale = 500;

}  // namespace

void Rope::Awake() {
    ropeManager = GetComponentInParent<RopeSpawn>();
    rigid = GetComponent<platform::Rigidbody>();
}

RopeSpawn* Rope::RopeManager() {
    if (!ropeManager) ropeManager = GetComponentInParent<RopeSpawn>();
    return ropeManager.Get();
}

// The result is never null: without a spawner, a racer or a live segment it falls back to this
// one.
Rope* Rope::GetClosestRope(const platform::Component* racer) {
    RopeSpawn* spawn = RopeManager();
    if (!spawn || !racer) return this;
    Rope* closest = spawn->GetClosestRopePart(racer->transform()->position());
    return closest ? closest : this;
}

// Speed counts in any direction: at 1.6 the push is dropped, while at 1.5 a force of 2 still goes
// in as 1000.
void Rope::AddForce(const glm::vec3& force) {
    auto* body = rigid.Get();
    if (!body || glm::length(body->velocity()) > kMaxPushedSpeed) return;
    body->AddForce(force * kPushScale, platform::ForceMode::Force);
}

glm::vec3 Rope::GetJumpPosition() {
    RopeSpawn* spawn = RopeManager();
    if (!spawn) return transform()->position();
    const glm::vec3 start = spawn->GetStartPosition();
    return start + (spawn->GetFinishPosition() - start) * jumpRange;
}

void Rope::CalculateJumpPath() {
    GadgetPathSimulation* simulation = GadgetPathSimulation::For("rope");
    if (!simulation) return;
    jumpPath = simulation->RopeSimulation(GetJumpPosition(), *this);
    simulation->ResetPlayer();
}

}  // namespace hopline
