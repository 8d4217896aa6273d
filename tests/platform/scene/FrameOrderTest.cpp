/*
 * Pins down how a Scene drives its objects: the order of component hooks within a frame, fixed
 * steps and clocks, activation, lookups, delayed destruction, and transforms. Recorder components
 * write their hooks to a journal that the fixture supplies, and the tests compare it with an exact
 * list, often after clearing what setup wrote. Frames are run by hand with a given length, so
 * results don't depend on the machine's speed. The transform tests read poses before changing
 * something above them, to catch kept values that went stale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

using namespace hopline::platform;

namespace {

// Points at the running fixture's lines. Recorder writes through it unchecked, so a Recorder may
// run hooks only inside a SceneTest; a Scene local to the test body is gone before TearDown sets
// this back to null.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
public:
    // On an active object AddComponent runs Awake and OnEnable before it returns, so an id
    // assigned to its result shows up only from the later hooks on.
    std::string id = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const std::string& what) { journal->push_back(id + ":" + what); }
};

class Counter : public Component {
public:
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &lines; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(SceneTest, OneFrameCallsEachHookInOrder) {
    Scene scene;
    auto* r = scene.CreateGameObject("a")->AddComponent<Recorder>();
    // No frame has run yet: these two come straight from AddComponent, while Start waits for the
    // first frame.
    EXPECT_EQ(lines, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    lines.clear();
    // 0.02 s is the length of one fixed step, so FixedUpdate appears once.
    scene.RunFrame(0.02f);
    EXPECT_EQ(lines, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
    lines.clear();
    scene.Destroy(r->gameObject());
    EXPECT_TRUE(lines.empty()) << "destruction waits for the end of the frame";
    // The object still gets this whole frame before it is disabled and destroyed, and Start does
    // not come a second time.
    scene.RunFrame(0.02f);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"r:FixedUpdate", "r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

// Components without frame hooks drop out of the frame's walks; the others keep their order frame after frame,
// and one added later joins at the end.
TEST_F(SceneTest, ComponentsWithoutFrameHooksLeaveTheOthersInOrder) {
    Scene scene;
    auto add = [&scene](const std::string& id) {
        GameObject* object = scene.CreateGameObject(id);
        // A bare Component overrides no hook; it sits before each Recorder to show that dropping
        // it doesn't upset the order.
        object->AddComponent<Component>();
        object->AddComponent<Recorder>()->id = id;
    };
    add("a");
    add("b");
    lines.clear();
    for (int frame = 0; frame < 3; ++frame) {
        if (frame == 2) add("c");
        // Cleared after the possible add, so that only the last frame's hooks remain and not c's
        // Awake and OnEnable.
        lines.clear();
        scene.RunFrame(0.02f);
    }
    // Hooks run phase by phase across the components, so c's Start comes ahead of a's FixedUpdate.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"c:Start", "a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate", "a:Update",
                                        "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
}

TEST_F(SceneTest, AComponentEnabledLateRunsInTheOrderItWasAdded) {
    Scene scene;
    for (const char* id : {"a", "b", "c"}) scene.CreateGameObject(id)->AddComponent<Recorder>()->id = id;
    auto* b = scene.Find("b")->GetComponent<Recorder>();
    // Disabled before the first frame, b has not had its Start, which is why that comes only once
    // it is enabled again.
    b->SetEnabled(false);
    scene.RunFrames(2, 0.02f);
    b->SetEnabled(true);
    // Drops the OnEnable that SetEnabled has just written.
    lines.clear();
    scene.RunFrame(0.02f);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"b:Start", "a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate", "a:Update",
                                        "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
}

TEST_F(SceneTest, FixedStepsFollowTheFrameRate) {
    struct Case {
        float fps;
        int frames;
        int expectedSteps;
    };
    // The expected steps are the simulated seconds times 50: 120 frames at 60 fps last 2 s and
    // give 100.
    for (const Case& c : {Case{30, 30, 50}, Case{144, 144, 50}, Case{50, 50, 50}, Case{60, 120, 100}}) {
        Scene scene;
        auto* counter = scene.CreateGameObject("c")->AddComponent<Counter>();
        int maxPerFrame = 0;
        for (int i = 0; i < c.frames; ++i) {
            int before = counter->fixedSteps;
            scene.RunFrame(1.0f / c.fps);
            maxPerFrame = std::max(maxPerFrame, counter->fixedSteps - before);
        }
        // One step either way is allowed for where the run starts and for rounding in the frame
        // length.
        EXPECT_NEAR(counter->fixedSteps, c.expectedSteps, 1) << c.fps << " fps";
        // At 30 fps a frame lasts 0.033 s, or 1.67 steps, so some frames take two; at 50 fps and
        // above a frame is no longer than a step and takes at most one.
        EXPECT_LE(maxPerFrame, c.fps < 50 ? 2 : 1) << c.fps << " fps";
    }
}

namespace {

// Counts its fixed steps per frame, and says when a wait of 1 s begun at its start ended.
class StepsAndWait : public Counter {
public:
    std::vector<int> stepsPerFrame;
    double waitEndedAt = -1;
    void Start() override { StartCoroutine(WaitASecond()); }
    void Update() override {
        // FixedUpdate comes before Update in a frame, so the difference is the number of steps
        // taken in this very frame.
        stepsPerFrame.push_back(fixedSteps - _before);
        _before = fixedSteps;
    }

private:
    Task WaitASecond() {
        co_await WaitForSeconds(1.0f);
        // Real time is noted because game time is set back to zero by the restart under test.
        waitEndedAt = Time::realtimeAsDouble();
    }
    int _before = 0;
};

}  // namespace

TEST_F(SceneTest, ARestartedGameClockStepsAsAFreshSceneAndLetsWaitsRunOut) {
    // Returns the steps of each of the 90 frames after a restart, which makes runs with different
    // pasts comparable.
    const auto stepsAfter = [](int framesBefore) {
        Scene scene;
        auto* counter = scene.CreateGameObject("c")->AddComponent<StepsAndWait>();
        scene.RunFrames(framesBefore, 1.0f / 60);
        scene.RestartGameClock();
        EXPECT_EQ(Time::time(), 0.0f);
        // Removes the counts from before the restart; the counter's own running total goes on, so
        // the next difference is still right.
        counter->stepsPerFrame.clear();
        scene.RunFrames(90, 1.0f / 60);
        // The wait begins in the first frame, at 1/60 s, and must end about one second later
        // whatever the restart did. With 41 frames before it, some 20 more are enough: 61/60 =
        // 1.017 s.
        EXPECT_NEAR(counter->waitEndedAt, 1.0 + 1.0 / 60, 1.0 / 60) << "restarted after " << framesBefore << " frames";
        return counter->stepsPerFrame;
    };
    const std::vector<int> fresh = stepsAfter(1);
    // 2 and 41 frames stop at other points between two fixed steps than one frame does, so a
    // remainder carried across the restart would shift the pattern.
    for (int before : {2, 7, 41}) EXPECT_EQ(stepsAfter(before), fresh) << before << " frames before";
}

TEST_F(SceneTest, TimeScaleSlowsGameTimeButNotRealTime) {
    Scene scene;
    Time::SetTimeScale(0.5f);
    // Sixty frames make one real second, of which a scale of 0.5 lets half a second pass in the
    // game.
    scene.RunFrames(60, 1.0f / 60);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4);
    EXPECT_EQ(Time::frameCount(), 60);
}

TEST_F(SceneTest, DeactivationReachesChildrenAndAwakeWaitsForActivation) {
    Scene scene;
    auto* parent = scene.CreateGameObject("parent");
    // Must come before the child gets its component, or Awake would run at once.
    parent->SetActive(false);
    auto* child = scene.CreateGameObject("child", parent->transform());
    child->AddComponent<Recorder>()->id = "c";
    EXPECT_TRUE(lines.empty()) << "no Awake under an inactive parent";
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    // The late Awake finds the id already assigned, hence "c" and not the default.
    EXPECT_EQ(lines, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    lines.clear();
    parent->SetActive(false);
    EXPECT_EQ(lines, (std::vector<std::string>{"c:OnDisable"}));
    lines.clear();
    scene.RunFrame(0.02f);
    EXPECT_TRUE(lines.empty()) << "an inactive object gets no updates";
}

TEST_F(SceneTest, LookupsFindComponentsAcrossTheHierarchy) {
    Scene scene;
    auto* root = scene.CreateGameObject("root");
    auto* mid = scene.CreateGameObject("mid", root->transform());
    auto* leaf = scene.CreateGameObject("leaf", mid->transform());
    auto* counter = leaf->AddComponent<Counter>();
    auto* recorder = root->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), counter);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), recorder);
    // The leaf itself is untouched but counts as inactive through its parent; passing true makes
    // the lookups include it.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(true), counter);
    EXPECT_TRUE(scene.FindObjectsOfType<Counter>().empty());
    EXPECT_EQ(scene.FindObjectsOfType<Counter>(true).size(), 1u);
}

namespace {

// Not a Component, so a lookup by this type has to reach it through the second base of
// MarkedCounter, whose address can differ from that of the Counter part.
struct Marked {
    virtual ~Marked() = default;
};

class MarkedCounter : public Counter, public Marked {};

// Looks up its neighbour once started and again while it is destroyed, and tells what it found.
class Watcher : public Component {
public:
    // Points at a variable of the test, so the last result can be read after the watcher is gone;
    // it must be set before the first frame, as Start writes through it.
    Counter** seen = nullptr;
    void Start() override { *seen = GetComponent<Counter>(); }
    void OnDestroy() override { *seen = GetComponent<Counter>(); }
};

}  // namespace

TEST_F(SceneTest, ALookupFollowsComponentsAddedAndDestroyed) {
    Scene scene;
    auto* object = scene.CreateGameObject("o");
    // Asked while there is none on purpose: a remembered "none" must not survive the AddComponent
    // that follows.
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
    auto* counter = object->AddComponent<MarkedCounter>();
    EXPECT_EQ(object->GetComponent<Counter>(), counter) << "an answer kept from before the component came";
    EXPECT_EQ(object->GetComponent<Marked>(), static_cast<Marked*>(counter));
    EXPECT_EQ(object->GetComponent<Marked>(), static_cast<Marked*>(counter)) << "asked twice, through its interface";
    auto* later = object->AddComponent<Counter>();
    EXPECT_EQ(object->GetComponent<Counter>(), counter) << "the first of its type still answers";

    scene.Destroy(counter);
    EXPECT_EQ(object->GetComponent<Counter>(), counter) << "still there until the end of the frame";
    scene.RunFrame(0.02f);
    // With the first gone the next Counter takes its place, but it is a plain one, so nothing
    // answers to Marked any more.
    EXPECT_EQ(object->GetComponent<Counter>(), later);
    EXPECT_EQ(object->GetComponent<Marked>(), nullptr);
}

TEST_F(SceneTest, AComponentDestroyedWithItsObjectIsGoneForTheOthersOnDestroy) {
    Scene scene;
    auto* object = scene.CreateGameObject("o");
    // Added before the watcher, and so destroyed before it; the other way round the watcher would
    // still find it.
    object->AddComponent<Counter>();
    Counter* seen = nullptr;
    object->AddComponent<Watcher>()->seen = &seen;
    scene.RunFrame(0.02f);
    // Proves that Start did find the counter, so the null at the end can only come from the look
    // in OnDestroy.
    ASSERT_NE(seen, nullptr);
    scene.Destroy(object);
    scene.RunFrame(0.02f);
    EXPECT_EQ(seen, nullptr) << "the counter went first, so the watcher's last look finds nothing";
}

TEST_F(SceneTest, RefReadsNullOnceTheObjectIsDestroyed) {
    Scene scene;
    auto* object = scene.CreateGameObject("o");
    Ref<Counter> counter = object->AddComponent<Counter>();
    Ref<GameObject> handle = object;
    scene.Destroy(object);
    EXPECT_TRUE(counter) << "still there until the end of the frame";
    // Destruction is carried out at the end of this frame, and from then on both handles read as
    // null instead of dangling.
    scene.RunFrame(0.02f);
    EXPECT_FALSE(counter);
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, PauseReachesEveryActiveComponent) {
    Scene scene;
    scene.CreateGameObject("a")->AddComponent<Recorder>();
    lines.clear();
    // Both calls reach the component at once, without a frame being run.
    scene.SetApplicationPaused(true);
    scene.SetApplicationPaused(false);
    EXPECT_EQ(lines, (std::vector<std::string>{"r:Pause", "r:Resume"}));
}

TEST(TransformTest, EulerAnglesFollowTheZxyConvention) {
    Scene scene;
    auto* t = scene.CreateGameObject("t")->transform();
    t->SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(t->forward().x, 1, 1e-5) << "a yaw of 90 faces +x";
    const glm::vec3 angles{30, 200, 75};
    // The pitch of 30 lies well inside plus or minus 90, so the angles can be recovered from the
    // rotation; the yaw has to come back as 200 and not as -160.
    t->SetEulerAngles(angles);
    glm::vec3 back = t->eulerAngles();
    EXPECT_NEAR(back.x, angles.x, 1e-3);
    EXPECT_NEAR(back.y, angles.y, 1e-3);
    EXPECT_NEAR(back.z, angles.z, 1e-3);
}

TEST(TransformTest, ChildrenFollowParentsAndKeepTheirPoseOnReparenting) {
    Scene scene;
    auto* parent = scene.CreateGameObject("p")->transform();
    auto* child = scene.CreateGameObject("c", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    // A yaw of 90 turns the child's offset from +x to -z, which puts it at (10, 0, -1).
    EXPECT_NEAR(child->position().x, 10, 1e-5);
    EXPECT_NEAR(child->position().z, -1, 1e-5);
    // Without a second argument the world pose is kept, so the child now holds the parent's turn
    // itself.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->position().z, -1, 1e-5);
    EXPECT_NEAR(child->forward().x, 1, 1e-5);
}

// A world pose asked for once is kept, and must still follow every later change here or above.
TEST(TransformTest, AWorldPoseAskedForBeforeAChangeAboveFollowsIt) {
    Scene scene;
    auto* top = scene.CreateGameObject("top")->transform();
    auto* middle = scene.CreateGameObject("middle", top)->transform();
    auto* child = scene.CreateGameObject("child", middle)->transform();
    child->SetLocalPosition({1, 0, 0});
    // This read makes the pose a kept one; without it the checks below could not catch a stale
    // value.
    EXPECT_NEAR(child->position().x, 1, 1e-5);
    top->SetPosition({10, 0, 0});
    EXPECT_NEAR(child->position().x, 11, 1e-5);
    // The child's offset of 1 doubles under the scale, giving 10 + 2 = 12, and the inverse takes
    // 14 to (14 - 10) / 2 = 2.
    middle->SetLocalScale({2, 2, 2});
    EXPECT_NEAR(child->position().x, 12, 1e-5);
    EXPECT_NEAR(middle->InverseTransformPoint({14, 0, 0}).x, 2, 1e-5);
    // Staying at 12 under a parent at 10 makes the local x 2, which is what remains once the
    // parent moves to 0.
    child->SetParent(top);
    EXPECT_NEAR(child->position().x, 12, 1e-5) << "the world pose stays on re-parenting";
    top->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->position().x, 2, 1e-5);
}

// A world rotation asked for alone, with no world matrix worked out, follows the turns above it as well.
TEST(TransformTest, AWorldRotationAskedForBeforeATurnAboveFollowsIt) {
    Scene scene;
    auto* top = scene.CreateGameObject("top")->transform();
    auto* middle = scene.CreateGameObject("middle", top)->transform();
    auto* child = scene.CreateGameObject("child", middle)->transform();
    auto* other = scene.CreateGameObject("other")->transform();
    // Only the direction is read here, never the position, so that the rotation is worked out by
    // itself.
    EXPECT_NEAR(child->forward().z, 1, 1e-5);
    top->SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(child->forward().x, 1, 1e-5);
    // The two turns add up to 180 degrees, so the child faces -z.
    middle->SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(child->forward().z, -1, 1e-5);
    other->SetEulerAngles({0, -90, 0});
    child->SetParent(other, false);
    EXPECT_NEAR(child->forward().x, -1, 1e-5) << "a new parent's turn, the local one kept";
    // Facing straight ahead under a parent turned by -90 takes a local turn of +90.
    child->SetRotation(glm::quat(1, 0, 0, 0));
    EXPECT_NEAR(child->forward().z, 1, 1e-5);
    EXPECT_NEAR(child->localEulerAngles().y, 90, 1e-3);
    // The parent's turn undone is kept too, and must follow the parent's next turn.
    other->SetEulerAngles({0, 45, 0});
    // The parent's 45 must be undone by -45, which reads back as 315; undoing the earlier -90
    // would give 90 again.
    child->SetRotation(glm::quat(1, 0, 0, 0));
    EXPECT_NEAR(child->localEulerAngles().y, 315, 1e-3);
    EXPECT_NEAR(other->InverseTransformDirection({1, 0, 0}).z, std::sqrt(0.5f), 1e-5);
}

// Writing the value a transform already has is no change: nothing that mirrors the transform has to look again.
TEST(TransformTest, OnlyARealChangeMovesTheStampAndListsAWatchedTransform) {
    Scene scene;
    auto* parent = scene.CreateGameObject("p")->transform();
    auto* child = scene.CreateGameObject("c", parent)->transform();
    auto* watcher = child->gameObject()->AddComponent<Component>();
    // Only moves that affect a watched transform are listed, so the watcher has to be there before
    // the first change.
    child->AddWatcher(watcher);
    child->SetLocalPosition({1, 2, 3});
    child->SetLocalRotation(glm::quat(0, 0, 1, 0));  // a half turn about y, exactly unit length
    std::vector<Transform*> moved;
    // Taking the list also empties it, so each later call reports just the moves since the one
    // before.
    scene.TakeMovedTransforms(moved);
    EXPECT_EQ(moved, std::vector<Transform*>{child}) << "listed once for two changes";

    const std::uint64_t stamp = child->worldChangeStamp();
    child->SetLocalPosition({1, 2, 3});
    child->SetLocalRotation(child->localRotation());
    child->SetLocalScale({1, 1, 1});
    // The parent already stands at the origin, so this too must neither raise the child's stamp
    // nor list anything.
    parent->SetPosition({0, 0, 0});
    EXPECT_EQ(child->worldChangeStamp(), stamp);
    scene.TakeMovedTransforms(moved);
    EXPECT_TRUE(moved.empty());

    parent->SetPosition({5, 0, 0});  // a parent of a watched transform moves it too
    scene.TakeMovedTransforms(moved);
    // Just the transform that was moved is listed, not the child below it; the child's own change
    // shows in its stamp.
    EXPECT_EQ(moved, std::vector<Transform*>{parent});
    EXPECT_GT(child->worldChangeStamp(), stamp);

    child->RemoveWatcher(watcher);
    parent->SetPosition({6, 0, 0});
    scene.TakeMovedTransforms(moved);
    EXPECT_TRUE(moved.empty()) << "nothing under it is watched any more";
}
