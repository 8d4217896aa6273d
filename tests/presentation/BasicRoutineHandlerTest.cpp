/*
 * These tests check when a shared routine handler runs the call-backs handed to it, by making a
 * request and then advancing a scene frame by frame. They cover timed updates, waits on a
 * condition, on seconds and on points within a frame, and the rule that a single handler stays in
 * charge.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Scene.h"
#include "presentation/BasicRoutineHandler.h"

using namespace hopline;
using platform::Scene;

namespace {

struct RoutineTest : ::testing::Test {
    Scene scene;
    BasicRoutineHandler* handler = scene.CreateGameObject("routines")->AddComponent<BasicRoutineHandler>();
    void Frame() { scene.RunFrame(1.0f / 60); }
};

}  // namespace

TEST_F(RoutineTest, UpdateForSecondsEndsOnExactlyItsLength) {
    std::vector<float> values;
    int completed = 0;
    handler->UpdateForSeconds(
        1, [&](float t) { values.push_back(t); }, [&] { ++completed; });
    // Ten frames more than one second needs, so an update or completion repeated after the end
    // would be caught.
    for (int i = 0; i < 70; ++i) Frame();
    // One value comes per frame, about 60 in all, with one either way for rounding in the summed
    // frame times.
    ASSERT_GE(values.size(), 59u);
    ASSERT_LE(values.size(), 61u);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
    // Compared exactly: the last value is the length itself, not the time of the frame that
    // overshot it.
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(RoutineTest, WaitUntilWithAFalsePredicateCompletesOneFrameLater) {
    int completed = 0;
    handler->WaitUntil([] { return false; }, [&] { ++completed; });
    EXPECT_EQ(completed, 0) << "never at once";
    Frame();
    EXPECT_EQ(completed, 1);
}

TEST_F(RoutineTest, RequestsOutliveTheObjectThatMadeThem) {
    auto* requester = scene.CreateGameObject("screen");
    bool called = false;
    handler->WaitForSeconds(0.1f, [&] { called = true; });
    scene.Destroy(requester);
    // Ten frames are about 0.17 s, past the 0.1 s asked for.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(called);
}

TEST_F(RoutineTest, ASecondHandlerRemovesItself) {
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // show.
    platform::Ref<platform::GameObject> second = scene.CreateGameObject("second");
    second->AddComponent<BasicRoutineHandler>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(BasicRoutineHandler::Instance.Get(), handler);
}

TEST_F(RoutineTest, EndOfFrameAndPhysicsStepCallbacks) {
    std::vector<int> order;
    handler->WaitForEndOfFrame([&] { order.push_back(2); });
    // Registered second but expected first, so the order must come from the phases of the frame
    // and not from the order of the requests.
    handler->WaitForPhysicsStep([&] { order.push_back(1); });
    scene.RunFrame(0.02f);  // one physics step falls in this frame
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}
