/*
 * These tests drive an animation script on a holder object whose child is the thing being moved.
 * Most of them add tracks, let one scene frame bind them with auto start off, start the script by
 * hand and then feed it fixed time steps, so the state after a given number of steps is known
 * exactly. Two leave the stepping to the scene's frame loop or its physics step instead, and one
 * checks that calls made before binding have no effect. The tracks keep their default length of
 * one second throughout, and the expected step counts rest on that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "presentation/AnimationScript.h"

using namespace hopline;
using platform::GameObject;
using platform::Scene;

namespace {

struct AnimationScriptTest : ::testing::Test {
    Scene scene;
    // The order of these members matters: each initialiser uses the ones above it, and the target
    // is made a child of the holder so that local and world values can differ.
    GameObject* holder = scene.CreateGameObject("banner");
    GameObject* target = scene.CreateGameObject("letter", holder->transform());
    AnimationScript* script = holder->AddComponent<AnimationScript>();

    // The returned reference points into the script's vector, so a further AddTrack may move the
    // storage and leave it dangling. Finish setting up one track before adding the next, or go
    // through script->animations again.
    AnimationData& AddTrack(AnimationType type, glm::vec3 from, glm::vec3 to) {
        AnimationData track;
        track.transform = target->transform();
        track.animationType = type;
        track.startValue = from;
        track.destValue = to;
        script->animations.push_back(track);
        return script->animations.back();
    }
    // Runs the first frame (which binds the tracks) and then leaves the stepping to the test.
    void Bind() {
        // With auto start off the frame only binds, so the first UpdateFunc of a test is also the
        // first step its tracks see.
        script->autoStart = false;
        scene.RunFrame(1.0f / 60);
        script->StartAnimation();
    }
    float X() const { return target->transform()->localPosition().x; }
};

}  // namespace

TEST_F(AnimationScriptTest, PingPongHoldsTheEndValueForTheFinishDelayBeforeRunningBack) {
    script->loopType = LoopType::PingPong;
    AddTrack(AnimationType::Move, {0, 0, 0}, {10, 0, 0}).delayOnFinish = 0.5f;
    int finished = 0;
    script->animations[0].onAnimationFinished = [&] { ++finished; };
    Bind();
    std::vector<float> xs;
    for (int i = 0; i < 16; ++i) {
        // An eighth of a second has an exact binary value, and so has the 1.25 moved on each step
        // (10 times 0.125), which lets the whole list be compared with plain equality.
        script->UpdateFunc(0.125f);
        xs.push_back(X());
    }
    // The first step only starts the track; eight steps reach the end; four steps (0.5 s) hold it there and
    // one more turns the track round; then it runs back.
    const std::vector<float> expected = {0,  1.25f, 2.5f, 3.75f, 5,  6.25f, 7.5f,  8.75f,
                                         10, 10,    10,   10,    10, 10,    8.75f, 7.5f};
    EXPECT_EQ(xs, expected);
    EXPECT_EQ(finished, 1);
    // The list above ends at 7.5, and six more steps of 1.25 bring it to 0 on the last of them.
    for (int i = 0; i < 6; ++i) script->UpdateFunc(0.125f);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(finished, 2) << "the run back finishes too";
    EXPECT_EQ(script->animations[0]._animState, AnimState::Started);
}

TEST_F(AnimationScriptTest, IncrementalRotationLoopCarriesOnRoundTheCircle) {
    script->loopType = LoopType::Loop;
    AddTrack(AnimationType::Rotate, {0, 0, 0}, {0, 90, 0}).incremental = true;
    std::vector<std::pair<float, float>> passes;
    Bind();
    // Taken after the only AddTrack, so the reference stays valid while the call-back below reads
    // through it.
    AnimationData& track = script->animations[0];
    track.onAnimationFinished = [&] { passes.emplace_back(track.startValue.y, track.destValue.y); };
    // Each pass takes five steps, one to start and four of a quarter second to run, so 25 steps
    // make exactly five passes.
    for (int i = 0; i < 25; ++i) script->UpdateFunc(0.25f);
    // Reported before each loop's new values are set: the pass just finished.
    const std::vector<std::pair<float, float>> expected = {{0, 90}, {90, 180}, {180, 270}, {270, 360}, {0, 90}};
    EXPECT_EQ(passes, expected);
    // The fifth pass ran from 0 to 90, so by now the track has been moved on by its own span to 90
    // and 180.
    EXPECT_FLOAT_EQ(track.startValue.y, 90) << "360 taken modulo 360 starts the fifth loop at 0";
    EXPECT_FLOAT_EQ(track.destValue.y, 180);
}

TEST_F(AnimationScriptTest, StepCallbackFiresOncePerPassOnTheCrossingStepForEveryTrack) {
    script->loopType = LoopType::Loop;
    AddTrack(AnimationType::Move, {0, 0, 0}, {1, 0, 0});
    AddTrack(AnimationType::Scale, {1, 1, 1}, {2, 2, 2});
    std::vector<int> tracks;
    std::vector<float> times;
    int second = 0;
    script->OnAnimationStep(0.5f, [&](int track) {
        tracks.push_back(track);
        times.push_back(script->animations[track]._animTime);
    });
    // Shares its time with the call-back above to show that a second registration does not replace
    // the first. It counts two tracks over three passes, which makes 6.
    script->OnAnimationStep(0.5f, [&](int) { ++second; });
    Bind();
    for (int i = 0; i < 36; ++i) script->UpdateFunc(0.1f);  // three passes of 12 steps
    EXPECT_EQ(tracks, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(second, 6) << "call-backs registered at the same time both run";
    // The call-back belongs to the first step at or past 0.5: the time has reached the mark, and
    // one step earlier it had not.
    for (float t : times) {
        EXPECT_GE(t, 0.5f);
        EXPECT_LT(t - 0.1f, 0.5f);
    }
}

TEST_F(AnimationScriptTest, OnceTrackStaysAtItsEndAndReportsTheFinishOnEveryLaterStep) {
    script->loopType = LoopType::Once;
    AddTrack(AnimationType::Move, {0, 0, 0}, {4, 0, 0});
    int finished = 0;
    script->animations[0].onAnimationFinished = [&] { ++finished; };
    Bind();
    // One step starts the track and four of a quarter second run it to its end, so the finish is
    // reported for the first time on the fifth.
    for (int i = 0; i < 5; ++i) script->UpdateFunc(0.25f);
    EXPECT_EQ(finished, 1);
    // The track is neither removed nor restarted at its end, so each further step adds one report,
    // 1 + 3 = 4, while the position stays put.
    for (int i = 0; i < 3; ++i) script->UpdateFunc(0.25f);
    EXPECT_EQ(finished, 4);
    EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(AnimationScriptTest, DeltaValuesStartDelayAndResetOnTheFrameLoop) {
    target->transform()->SetLocalPosition({5, 1, 0});
    script->loopType = LoopType::Once;
    script->speedFactor = 2;
    AnimationData& track = AddTrack(AnimationType::Move, {0, 0, 0}, {2, 0, 0});
    track.useDestValueAsDelta = true;
    track.delayOnStart = 0.5f;  // in the script's time: a quarter of a second at speed 2
    int started = 0;
    track.onAnimationStarted = [&] { ++started; };
    // Bind is not used here, so the script starts by itself as the scene's frames run.
    scene.RunFrames(1, 0.1f);
    EXPECT_EQ(script->animations[0].startValue, glm::vec3(5, 1, 0)) << "offsets from where the object stood";
    // At speed 2 a frame of 0.1 s counts as 0.2 s. These two frames give 0.4 s of the 0.5 s delay,
    // and the next one passes it.
    scene.RunFrames(2, 0.1f);
    EXPECT_EQ(started, 0);
    scene.RunFrames(1, 0.1f);
    EXPECT_EQ(started, 1);
    // Six frames are 1.2 s of script time, enough to end the one-second track at 5 + 2 = 7.
    scene.RunFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(X(), 7);

    script->ResetAnimation();
    EXPECT_FALSE(script->_animationStarted);
    EXPECT_FLOAT_EQ(X(), 5) << "back to the curve's start value";
    // Five frames are a full second of script time, enough to outlast the delay and move the
    // object if the script were still running.
    scene.RunFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(X(), 5) << "a reset script stays stopped";
}

TEST_F(AnimationScriptTest, NothingRunsBeforeTheFirstFrameBindsTheTracks) {
    AddTrack(AnimationType::Scale, {0, 0, 0}, {1, 1, 1});
    script->StartAnimation();
    script->UpdateFunc(0.5f);
    script->ResetAnimation();
    // The track starts from scale 0, so a script that wrote its start value in any of the three
    // calls would have changed the object's scale of 1.
    EXPECT_EQ(target->transform()->localScale(), glm::vec3(1));
}

TEST_F(AnimationScriptTest, PhysicsTracksMoveAKinematicBodyOnTheFixedStep) {
    script->animatePhysics = true;
    script->loopType = LoopType::Once;
    holder->transform()->SetPosition({0, 3, 0});
    AddTrack(AnimationType::Move, {0, 0, 0}, {2, 0, 0});
    scene.RunFrames(75, 1.0f / 60);  // a second and a quarter: the second of script time and some to spare
    auto* body = target->GetComponent<platform::Rigidbody>();
    // Nothing in the test adds a body, so finding one shows that the script gave the target its
    // own.
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_NEAR(target->transform()->position().x, 2, 1e-3f);
    EXPECT_NEAR(target->transform()->position().y, 3, 1e-3f) << "the local value is reached under the parent";
}
