/*
 * Checks how joined bodies behave: a rope of capsules hung from a kinematic segment, a single bob
 * on a swing limit, and two pairs of trigger boxes that differ in their joint's collision setting.
 * Each test builds its bodies in the fixture's scene, connects every lower joint to the body above
 * it, and then runs fixed steps. Positions are read back from the bodies or transforms, while
 * trigger events are read from the shared log. The joints must be set up before the first step for
 * the starting poses to match the expected ones.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/CharacterJoint.h"

namespace hopline::platform::testing {
namespace {

class JointTest : public PhysicsScene {
protected:
    // A rope as the spawner builds it: segments of local height 2 scaled to half a unit, one unit apart,
    // the top one kinematic, each joined at its top end to the one above, all held in the course plane.
    std::vector<Rigidbody*> Rope(int segments, const glm::vec3& top) {
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < segments; ++i) {
            GameObject* segment = scene.CreateGameObject("segment" + std::to_string(i));
            segment->transform()->SetPosition(top - glm::vec3(0, 1.0f * i, 0));
            segment->transform()->SetLocalScale({0.2f, 0.5f, 0.2f});
            auto* capsule = segment->AddComponent<CapsuleCollider>();
            capsule->SetIsTrigger(true);
            auto* body = segment->AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
            body->SetConstraints(RigidbodyConstraints::FreezePositionZ);
            body->SetDrag(0.5f);
            auto* joint = segment->AddComponent<CharacterJoint>();
            // The anchor is in local units: 1 times the y scale of 0.5 puts it half a unit above
            // the centre, midway to the segment one unit higher.
            joint->SetAnchor({0, 1, 0});
            if (i > 0) joint->SetConnectedBody(bodies.back());
            bodies.push_back(body);
        }
        // Segment 0 stays kinematic and so carries the rope, while the others turn dynamic after
        // the whole chain is connected.
        for (int i = 1; i < segments; ++i) bodies[i]->SetIsKinematic(false);
        return bodies;
    }
};

TEST_F(JointTest, RopeHangsBelowItsAnchorAndSwingsInTheCoursePlaneAfterAPush) {
    const glm::vec3 top(2, 10, 0);
    const auto rope = Rope(10, top);
    Steps(100);
    for (int i = 0; i < 10; ++i) {
        const glm::vec3 p = rope[i]->position();
        EXPECT_NEAR(p.x, top.x, 0.05f) << i;
        EXPECT_NEAR(p.y, top.y - i, 0.1f) << i;  // hangs, and the joints do not stretch
    }

    // The push of 60 lasts for one step of 0.02 s, so the swing that follows is the rope's own
    // motion.
    rope.back()->AddForce(glm::vec3(1, 0, 0) * 5.0f * 12.0f);
    float furthest = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        furthest = std::max(furthest, std::abs(rope.back()->position().x - top.x));
        for (Rigidbody* segment : rope) ASSERT_EQ(segment->position().z, 0);
    }
    EXPECT_GT(furthest, 0.3f);                 // it swings
    EXPECT_EQ(rope.front()->position(), top);  // the anchor segment stays put
    // Measured after the swing, so the joint length must hold in motion as well as at rest.
    const float spacing = glm::length(rope[5]->position() - rope[4]->position());
    EXPECT_NEAR(spacing, 1, 0.1f);
}

TEST_F(JointTest, LimitedJointHoldsTheSwingWithinItsCone) {
    GameObject* anchor = scene.CreateGameObject("anchor");
    anchor->transform()->SetPosition({0, 5, 0});
    auto* pivot = anchor->AddComponent<Rigidbody>();
    pivot->SetIsKinematic(true);

    GameObject* bob = scene.CreateGameObject("bob");
    bob->transform()->SetPosition({0, 4, 0});
    bob->AddComponent<CapsuleCollider>()->SetHeight(2);
    bob->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionZ);
    auto* joint = bob->AddComponent<CharacterJoint>();
    // The bob's centre is at y 4, so this anchor lies at y 5, exactly on the pivot.
    joint->SetAnchor({0, 1, 0});
    joint->SetConnectedBody(pivot);
    joint->SetUseLimits(true);
    joint->SetSwingLimit(20);

    // A velocity change does not depend on mass, and 30 units per second on an arm of length 1
    // drives the bob hard against its limit.
    bob->GetComponent<Rigidbody>()->AddForce({30, 0, 0}, ForceMode::VelocityChange);
    float widest = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        const glm::vec3 arm = bob->transform()->position() - glm::vec3(0, 5, 0);
        // This is the angle from straight down: an arm of (0, -1) gives 0 degrees and (1, 0) gives
        // 90.
        widest = std::max(widest, glm::degrees(std::atan2(std::abs(arm.x), -arm.y)));
    }
    EXPECT_GT(widest, 10);
    // Leaves 6 degrees of overshoot above the limit of 20.
    EXPECT_LT(widest, 26);
}

TEST_F(JointTest, TriggersOfBodiesJoinedWithTheirCollisionOffNeverMeet) {
    // Two pairs of overlapping trigger boxes on bodies, one joined with its collision off, one with it on.
    for (const bool collide : {false, true}) {
        // The pairs stand 20 apart, so a logged contact can come just from the two boxes of one
        // pair.
        const float x = collide ? 20.0f : 0.0f;
        const std::string side = collide ? " on" : " off";
        GameObject* upper = Box("upper" + side, {x, 5, 0}, {1, 1, 1}, 0, true);
        upper->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* lower = Box("lower" + side, {x, 4.5f, 0}, {1, 1, 1}, 0, true);
        lower->AddComponent<Rigidbody>()->SetUseGravity(false);
        auto* joint = lower->AddComponent<CharacterJoint>();
        joint->SetConnectedBody(upper->GetComponent<Rigidbody>());
        joint->SetEnableCollision(collide);
        Listen(upper);
        Listen(lower);
    }
    Steps(3);
    const std::vector<std::string> expected{"upper on trigger-enter lower on", "lower on trigger-enter upper on"};
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 2), expected);
    // The joined pair without collision has "off" in both names, so one such line would betray a
    // contact between them.
    for (const std::string& line : log) EXPECT_EQ(line.find("off"), std::string::npos) << line;
}

}  // namespace
}  // namespace hopline::platform::testing
