/*
 * Builds a rope as a chain of jointed bodies under the spawner, and tells where it hangs and which
 * segment is nearest to a point. Start builds nothing if the template, the anchor or the end point
 * is missing. Otherwise Spawn makes the bodies, CreateRopeScrits gives them their Rope components
 * and SetRopeDrags tunes them, in that order, because the later steps walk the rigids list that
 * Spawn fills.
 */
#include "course/RopeSpawn.h"

#include <glm/geometric.hpp>
#include <limits>

#include "course/CourseLooks.h"
#include "course/Rope.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// The anchor's child name, and how far below it the chain's top hangs.
constexpr const char* kAnchorName = "rope_platform";
const glm::vec3 kBelowAnchor{0, -1, 0};
// The first push, per unit of half length, that sets the rope swinging.
constexpr float kStartPush = 12;
// The segment's thickness and weight.
constexpr float kSegmentRadius = 0.15f;
constexpr float kSegmentMass = 8;

platform::GameObject* Anchor(const platform::GameObject& spawner) {
    for (platform::Transform* child : spawner.transform()->children())
        if (child->gameObject()->name() == kAnchorName) return child->gameObject();
    return nullptr;
}

}  // namespace

// The search has no early exit, so with several template children the last one wins; the spawner's
// own Rope serves only while none is set.
void RopeSpawn::Start() {
    for (platform::Transform* child : transform()->children())
        if (auto* template_ = child->gameObject()->GetComponent<Rope>()) rope = template_;
    if (!rope) rope = GetComponent<Rope>();
    platform::GameObject* anchor = Anchor(*gameObject());
    auto* finish = ropeFinishPosition.Get();
    if (!rope || !anchor || !finish) return;
    startPosition = anchor->transform()->localPosition() + kBelowAnchor;
    // Half the length, to match segmentScale, which is half a segment: 10 units of rope give 5.
    ropeDistance = glm::length(finish->transform()->localPosition() - startPosition) * 0.5f;
    Spawn();
    CreateRopeScrits();
    SetRopeDrags();
    // Done last, so the finished segments, being children, shift along with the spawner.
    glm::vec3 p = transform()->position();
    p.z = 0;
    transform()->SetPosition(p);
}

// Needs calls in index order, because the joint connects to rigids.back(), the segment above. The
// object stays inactive until its parts are configured.
platform::Rigidbody* RopeSpawn::MakeSegment(int index) {
    platform::GameObject* segment = scene()->CreateGameObject("RopeSegment " + std::to_string(index), transform());
    segment->SetActive(false);
    segment->SetLayer(platform::Layers::Rope);
    // The spacing is one whole segment: at scale 0.5, index 3 sits 3 units below the first.
    segment->transform()->SetLocalPosition(startPosition + kBelowAnchor * (segmentScale * 2 * index));
    segment->transform()->SetLocalScale({1, segmentScale, 1});
    auto* body = segment->AddComponent<platform::Rigidbody>();
    body->SetMass(kSegmentMass);
    body->SetDrag(segmentDrag);
    body->SetUseGravity(true);
    // Held still while the chain is being built; Spawn then frees the ones below the top.
    body->SetIsKinematic(true);
    body->SetConstraints(platform::RigidbodyConstraints::FreezePositionZ);
    auto* shape = segment->AddComponent<platform::CapsuleCollider>();
    shape->SetRadius(kSegmentRadius);
    shape->SetHeight(2);
    shape->SetIsTrigger(true);
    // The segment's look: a cord of its whole length (the capsule's local height is 2).
    segment->AddComponent<platform::MeshRenderer>(platform::Mesh::Cylinder(kSegmentRadius, 2),
                                                  CourseLooks::Gadget("Rope"));
    auto* joint = segment->AddComponent<platform::CharacterJoint>();
    // Local y 1 is the capsule's upper end, so the segment turns about the place where it meets
    // the one above.
    joint->SetAnchor({0, 1, 0});
    if (index > 0) joint->SetConnectedBody(rigids.back().Get());
    segment->SetActive(true);
    return body;
}

void RopeSpawn::Spawn() {
    // The extra one lets the last centre reach the end: ropeDistance 5 at scale 0.5 gives 11
    // segments, centred 0 to 10 units down. It also keeps rigids.back() valid for a very short
    // rope.
    const int count = static_cast<int>(ropeDistance / segmentScale) + 1;
    for (int i = 0; i < count; ++i) rigids.emplace_back(MakeSegment(i));
    // Starts at 1, so the top segment stays kinematic and carries the rest.
    for (std::size_t i = 1; i < rigids.size(); ++i) rigids[i]->SetIsKinematic(false);
    rigids.back()->AddForce(glm::vec3(1, 0, 0) * ropeDistance * kStartPush, platform::ForceMode::Force);
}

// Settings are copied once, so later changes to the template's values do not reach the segments.
void RopeSpawn::CreateRopeScrits() {
    if (auto* box = rope->GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
    for (auto& body : rigids) {
        auto* segment = body->gameObject()->AddComponent<Rope>();
        segment->exitForce = rope->exitForce;
        segment->ropeMultiplier = rope->ropeMultiplier;
        segment->exitDirection = rope->exitDirection;
        segment->disabledXVelocity = rope->disabledXVelocity;
        segment->SetParentRope(rope.Get());
    }
}

void RopeSpawn::SetRopeDrags() {
    const int n = static_cast<int>(rigids.size());
    // At most the bottom seven segments swing more freely, the lower the freer.
    const int start = n * 0.3f > 7 ? n - 7 : static_cast<int>(n * 0.7f);
    // The cut grows with the index: of 11 segments at drag 3, index 7 gets 2.3 and index 10 gets
    // 2.
    for (int k = start; k < n; ++k) rigids[k]->SetDrag(rigids[k]->drag() - 0.1f * static_cast<float>(k));
}

// Null when there is no live segment; at equal distances the higher one is kept.
Rope* RopeSpawn::GetClosestRopePart(const glm::vec3& playerPosition) const {
    Rope* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& body : rigids) {
        if (!body) continue;
        const float d = glm::length(body->transform()->position() - playerPosition);
        if (d < best) {
            best = d;
            closest = body->GetComponent<Rope>();
        }
    }
    return closest;
}

// A world point, unlike the local startPosition field, and worked out from the anchor on the spot,
// so it also answers before Start has run.
glm::vec3 RopeSpawn::GetStartPosition() const {
    platform::GameObject* anchor = Anchor(*gameObject());
    const glm::vec3 local = anchor ? anchor->transform()->localPosition() : glm::vec3(0);
    return transform()->TransformPoint(local + kBelowAnchor);
}

glm::vec3 RopeSpawn::GetFinishPosition() const {
    auto* finish = ropeFinishPosition.Get();
    return finish ? transform()->TransformPoint(finish->transform()->localPosition()) : transform()->position();
}

}  // namespace hopline
