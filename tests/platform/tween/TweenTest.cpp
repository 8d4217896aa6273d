/*
 * Checks values animated over time: their start and end, easing, delays, loops, sequences and
 * early ends. A tween is set up by chained calls and then advances as the scene's frames run, 60
 * to a second, so frame counts in the tests translate directly into seconds. Its callbacks write
 * into locals that the test reads between runs of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/CanvasGroup.h"

using namespace hopline::platform;

namespace {

struct TweenTest : ::testing::Test {
    Scene scene;
    void Frames(int n) { scene.RunFrames(n, 1.0f / 60); }
    // The time scale outlives the scene, so it is reset here even when a test stops early.
    ~TweenTest() override { Time::SetTimeScale(1); }
};

}  // namespace

TEST_F(TweenTest, ValueTweenEndsOnTheFrameItsDurationRunsOutAndCompletesOnce) {
    float value = -1;
    int completed = 0;
    Tween::Value(0, 10, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(value, 5, 1e-3f);
    // 59 of 60 frames have run, which puts the value near 9.83 and leaves completion to the next
    // one.
    Frames(29);
    EXPECT_LT(value, 10);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItsStartValueIsReadWhenItStarts) {
    GameObject* box = scene.CreateGameObject("box");
    Tween::Move(box->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(15);
    box->transform()->SetPosition({4, 0, 0});  // moved by someone else during the delay
    // The delay of 0.5 s is 30 frames, so it runs out here with the box still where it was put by
    // hand.
    Frames(15);
    EXPECT_FLOAT_EQ(box->transform()->position().x, 4);
    Frames(30);
    // Half of the way from 4 to 10 is 7; a start read at creation would have given 5.
    EXPECT_NEAR(box->transform()->position().x, 7, 1e-3f) << "halfway from where it stood at the start";
    Frames(30);
    EXPECT_FLOAT_EQ(box->transform()->position().x, 10);
}

TEST_F(TweenTest, EasesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // For example, InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBounce, 1, 1},
        {Ease::OutElastic, 0, 0},           {Ease::OutElastic, 1, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1) << "elastic out overshoots early";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "back in dips below the start";
    // The two curves meet at 0 and 1, so only points strictly between are compared.
    for (float t = 0.05f; t < 1; t += 0.05f) EXPECT_GT(Evaluate(Ease::OutQuad, t), Evaluate(Ease::InQuad, t));
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderAndTogether) {
    std::vector<std::string> events;
    float a = 0, b = 0;
    auto seq = TweenSequence::Create();
    seq.Append(Tween::Value(0, 1, 0.5f, [&](float v) { a = v; }).SetEase(Ease::Linear))
        .Join(Tween::Value(0, 1, 0.25f, [&](float v) { b = v; }).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { events.push_back("callback"); });
    seq.OnComplete([&] { events.push_back("done"); });
    // Join starts its part together with the one appended before it, so the pair takes the longer
    // 0.5 s. The interval adds 0.25 s and the callback nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);

    Frames(15);  // 0.25 s
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(b, 1) << "the joined part runs beside the first";
    Frames(15);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_TRUE(events.empty()) << "the interval keeps the call-back back";
    Frames(15);
    // The callback sits at the very end, so it and the completion both come in frame 45, in that
    // order.
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "done"}));
    Frames(10);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenTest, YoyoLoopsRunBackAndForth) {
    float value = 0;
    Tween::Value(0, 1, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(3, TweenLoop::Yoyo);
    // The first loop takes 0.5 s forwards, and the remaining 0.25 s covers half of the second
    // loop, going from 1 back to 0.5.
    Frames(45);  // 0.75 s: halfway back
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(value, 0, 1e-3f);
    // Frame 90 is 1.5 s, the end of the third loop, which runs forwards again.
    Frames(30);
    EXPECT_FLOAT_EQ(value, 1) << "three loops end at the far end";
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsObjectAndCompletesOnAsk) {
    GameObject* panel = scene.CreateGameObject("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    int completed = 0;
    Tween fade = Tween::Fade(group, 0, 1).OnComplete([&] { ++completed; });
    Frames(10);
    scene.Destroy(panel);
    Frames(60);
    // The tween would have run out within these 70 frames, so a count of 0 shows that its object's
    // end stopped it without a completion.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(fade.IsActive());

    float value = 0;
    Tween tween = Tween::Value(0, 1, 10, [&](float v) { value = v; }).OnComplete([&] { ++completed; });
    Frames(1);
    // Only one frame of ten seconds has passed; Complete jumps to the end value and calls the
    // completion at once.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completed, 1);
    tween.Kill(true);
    EXPECT_EQ(completed, 1) << "a second kill of an ended tween does nothing";
}

TEST_F(TweenTest, UnscaledTweenRunsWhileGameTimeIsStopped) {
    float scaled = 0, unscaled = 0;
    Tween::Value(0, 1, 0.5f, [&](float v) { scaled = v; });
    // SetUpdate(true) puts this tween on time that ignores the scale; 30 frames are its full 0.5
    // s.
    Tween::Value(0, 1, 0.5f, [&](float v) { unscaled = v; }).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
}
