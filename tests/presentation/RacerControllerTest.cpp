/*
 * These tests load the racer's shipped animator file and check it against what the game expects of
 * it. Parameters are set on a live animator, which is stepped by hand with no scene frames, and
 * the state it ends up in is read by name. The order of calls is part of what is tested, since
 * Play enters a state directly while bools and triggers decide which state follows. Later tests
 * compare poses, playback speed and root motion, and make sure that triggers set together leave
 * nothing pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Scene.h"

using namespace hopline::platform;

namespace {

std::shared_ptr<const AnimatorController> RacerController() {
    // Parsed once and shared by all the tests, which is possible because the controller is const.
    // A failed load is reported with its error on each call, and null is returned.
    static const auto parsed = AnimatorController::Load(HOPLINE_SOURCE_DIR "/data/animators/racer.json");
    EXPECT_TRUE(parsed.controller) << parsed.error;
    return parsed.controller;
}

bool SamePose(const Pose& a, const Pose& b) {
    for (int j = 0; j < JointCount; ++j)
        if (std::abs(glm::dot(a.rotations[j], b.rotations[j])) < 0.9999f) return false;
    return glm::distance(a.hipsOffset, b.hipsOffset) < 1e-4f;
}

// Counts state exits in an integer that belongs to the test, so the test can read it without
// holding the behaviour.
struct Journal : StateMachineBehaviour {
    int* exits;
    explicit Journal(int* e) : exits(e) {}
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { ++*exits; }
};

struct RacerControllerTest : ::testing::Test {
    Scene scene;
    GameObject* model = scene.CreateGameObject("model");
    Animator* anim = model->AddComponent<Animator>(RacerController());

    std::string Current() const { return anim->GetCurrentAnimatorStateInfo(0).name; }
    // Steps a third of a second: every fade of the controller is over by then.
    void Settle() {
        for (int i = 0; i < 20; ++i) anim->Step(1.0f / 60);
    }
};

}  // namespace

TEST_F(RacerControllerTest, OffersEveryParameterAndStateTheGameUses) {
    using T = AnimatorParameterType;
    // The types matter as much as the names: PoleType is an integer, while the other selectors are
    // floats and go through a different setter.
    const std::vector<std::pair<std::string, T>> parameters = {
        {"OnGround", T::Bool},         {"OnWall", T::Bool},     {"isJumped", T::Bool},   {"isSliding", T::Bool},
        {"isFlipPlatform", T::Bool},   {"OnZipline", T::Bool},  {"OnPole", T::Bool},     {"OnLadder", T::Bool},
        {"OnRope", T::Bool},           {"OnSwing", T::Bool},    {"OnAirBoots", T::Bool}, {"PoleType", T::Int},
        {"SpeedMultiplier", T::Float}, {"YVelocity", T::Float}, {"JumpType", T::Float},  {"DanceType", T::Float},
        {"CryType", T::Float},         {"Start", T::Trigger},   {"Finish", T::Trigger},  {"Dance", T::Trigger},
        {"Cry", T::Trigger},           {"Motion", T::Trigger}};
    const auto controller = RacerController();
    for (const auto& [name, type] : parameters) {
        const AnimatorParameter* p = controller->FindParameter(name);
        // Asserted rather than expected, because the next line reads through the pointer.
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(p->type, type) << name;
    }
    for (const char* state : {"Idle", "Jump Start", "Slide Start", "Swing Loop", "Dance Tree"})
        EXPECT_TRUE(controller->layers[0].FindState(state)) << state;
    EXPECT_EQ(controller->layers[0].defaultState, "Idle");
}

// One continuous run in which each stage starts from the state the last one left, so a failure
// early on usually brings down the later checks too.
TEST_F(RacerControllerTest, ARaceFromTheStartLineToTheDance) {
    Settle();
    EXPECT_EQ(Current(), "Idle");
    anim->SetTrigger("Start");
    anim->SetBool("OnGround", true);
    Settle();
    EXPECT_EQ(Current(), "Run");

    // Play goes straight to the take-off, and the two flags set after it decide where the animator
    // goes from there.
    anim->Play("Jump Start");
    anim->SetBool("OnGround", false);
    anim->SetBool("isJumped", true);
    Settle();
    // A second third of a second, because the take-off clip has to play to its end as well as
    // fade.
    Settle();
    EXPECT_EQ(Current(), "In Air") << "the take-off hands over to the air poses when it ends";
    anim->SetBool("OnWall", true);
    Settle();
    EXPECT_EQ(Current(), "Wall Slide");
    anim->SetBool("OnWall", false);
    anim->SetBool("OnGround", true);
    Settle();
    EXPECT_EQ(Current(), "Run");

    // Raised before the slide begins, since it is this flag that keeps the racer in the slide.
    // Clearing it leads back to the run.
    anim->SetBool("isSliding", true);
    anim->Play("Slide Start");
    Settle();
    EXPECT_EQ(Current(), "Slide");
    anim->SetBool("isSliding", false);
    Settle();
    EXPECT_EQ(Current(), "Run");

    const std::vector<std::pair<const char*, const char*>> gadgets = {
        {"OnZipline", "Zipline"}, {"OnPole", "Pole"},        {"OnLadder", "Ladder"},
        {"OnRope", "Rope"},       {"OnSwing", "Swing Loop"}, {"OnAirBoots", "Air Boots"}};
    for (const auto& [flag, state] : gadgets) {
        // Each gadget is entered with the ground flag down and left with it up again, so every
        // round starts from the run.
        anim->SetBool("OnGround", false);
        anim->SetBool(flag, true);
        Settle();
        EXPECT_EQ(Current(), state) << flag;
        anim->SetBool(flag, false);
        anim->SetBool("OnGround", true);
        Settle();
        Settle();
        EXPECT_EQ(Current(), "Run") << "back on the ground after " << state;
    }

    // Chosen before the trigger, so the dance already has its type when it is entered.
    anim->SetFloat("DanceType", 3);
    anim->SetTrigger("Dance");
    Settle();
    EXPECT_EQ(Current(), "Dance Tree");
    anim->SetTrigger("Finish");
    Settle();
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(RacerControllerTest, MotionTriggerStartsAndEndsTheClimbAndTheClimbIsLeftOnce) {
    int exits = 0;
    anim->AddStateBehaviour<Journal>("Climb Over", &exits);
    anim->Play("Run");
    anim->SetBool("OnGround", true);
    bool applying = true;
    // The animator hands its root motion to this call-back, and the model moves because the motion
    // is applied here.
    anim->onAnimatorMove = [&](Animator& a) {
        if (applying) a.ApplyBuiltinRootMotion();
    };
    anim->SetTrigger("Motion");
    Settle();
    EXPECT_EQ(Current(), "Climb Over");
    // Ninety steps are a second and a half on top of the settling, long enough for the climb to
    // lift and carry the model.
    for (int i = 0; i < 90; ++i) anim->Step(1.0f / 60);
    const glm::vec3 climbed = model->transform()->position();
    EXPECT_GT(climbed.y, 1.0f) << "the climb lifts the model";
    EXPECT_GT(climbed.z, 1.0f) << "and carries it forward";
    // The climb does not end by itself: the state is held until the same trigger is set a second
    // time.
    EXPECT_EQ(exits, 0);

    anim->SetTrigger("Motion");
    Settle();
    EXPECT_EQ(Current(), "Run");
    // Exactly one exit is reported, although the fade out of the state is spread over many steps.
    EXPECT_EQ(exits, 1);
    applying = false;
}

TEST_F(RacerControllerTest, SelectorParametersChooseDistinctPoses) {
    struct Case {
        const char* state;
        const char* parameter;
        std::vector<float> values;
    };
    const std::vector<Case> cases = {{"Dance Tree", "DanceType", {0, 1, 2, 3, 4, 5}},
                                     {"Cry", "CryType", {0, 1}},
                                     {"Pole", "PoleType", {0, 1}},
                                     {"In Air", "YVelocity", {-6, 6}},
                                     {"Jump Start", "JumpType", {0, 1}}};
    for (const auto& c : cases) {
        std::vector<Pose> poses;
        for (float v : c.values) {
            // The only integer among the selectors, so it needs its own setter.
            if (std::string(c.parameter) == "PoleType") {
                anim->SetInteger(c.parameter, static_cast<int>(v));
            } else {
                anim->SetFloat(c.parameter, v);
            }
            // Every value is sampled at the same point, 0.3 of the way through the state, so that
            // a difference in pose comes from the parameter and not from the time.
            anim->Play(c.state, 0, 0.3f);
            // A step of zero length works out the pose without moving time on.
            anim->Step(0);
            poses.push_back(anim->pose());
        }
        // Starting b after a compares each pair once, which for the six dances makes 15
        // comparisons.
        for (std::size_t a = 0; a < poses.size(); ++a)
            for (std::size_t b = a + 1; b < poses.size(); ++b)
                EXPECT_FALSE(SamePose(poses[a], poses[b])) << c.state << " " << c.values[a] << " vs " << c.values[b];
    }
}

TEST_F(RacerControllerTest, RunPlaysFasterWithTheSpeedMultiplier) {
    anim->SetBool("OnGround", true);
    anim->Play("Run");
    anim->SetFloat("SpeedMultiplier", 1);
    // The empty step lets Play take effect first, so the 0.1 s after it is measured from the start
    // of the run.
    anim->Step(0);
    anim->Step(0.1f);
    const float normal = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // Playing the state again puts it back to its beginning, so both measurements cover the same
    // stretch.
    anim->Play("Run");
    anim->SetFloat("SpeedMultiplier", 1.5f);
    anim->Step(0);
    anim->Step(0.1f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, normal * 1.5f, 1e-5f);
}

TEST_F(RacerControllerTest, TriggersSetTogetherAtAResetLeaveNoneBehind) {
    anim->SetBool("OnGround", true);
    anim->Play("Run");
    Settle();
    // A reset before the countdown: the reset trigger, then the course plays Idle directly.
    anim->SetTrigger("Finish");
    anim->Play("Idle");
    Settle();
    anim->SetTrigger("Start");
    Settle();
    // Gives a leftover trigger ample time to act, so a racer still running here has none waiting.
    Settle();
    EXPECT_EQ(Current(), "Run") << "no reset trigger is left over to pull the racer back to Idle";

    // A winner's finish: the reset trigger and the dance trigger in one frame end in the dance.
    anim->SetTrigger("Finish");
    anim->SetFloat("DanceType", 2);
    // No step separates the two triggers, so the animator meets both at once and must still end in
    // the dance.
    anim->SetTrigger("Dance");
    Settle();
    Settle();
    EXPECT_EQ(Current(), "Dance Tree");
}
