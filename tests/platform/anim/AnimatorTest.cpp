/*
 * Steps an Animator by hand through a small JSON controller and checks what its triggers, fades,
 * played states, root motion, joints and keys do, then feeds broken controllers to the parser. A
 * test plays a state or sets a parameter, and the next Step shows the effect. The first Step after
 * Play shows the played time without advancing it, which the expected times below build on.
 * Journal records enters and exits so that their order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipRegistry.h"
#include "platform/data/Json.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"

using namespace hopline::platform;

namespace {

// Reset cuts from whatever state is running back to Stand, so tests can use it to start over. The
// malformed-controller cases replace exact snippets of this text, spaces included, so a change of
// wording here has to be repeated there.
constexpr const char* TestController = R"({
  "name": "test",
  "parameters": [
    { "name": "Go", "type": "trigger" }, { "name": "Reset", "type": "trigger" },
    { "name": "Fly", "type": "bool" }, { "name": "Pace", "type": "float", "default": 1 },
    { "name": "Kind", "type": "int" }
  ],
  "layers": [ {
    "defaultState": "Stand",
    "states": [
      { "name": "Stand", "clip": "test.stand", "length": 2 },
      { "name": "Run", "clip": "test.run", "length": 0.5, "speedParameter": "Pace" },
      { "name": "Air", "clip": "test.fall", "length": 1 },
      { "name": "Hop", "clip": "test.hop", "length": 0.5, "loop": false },
      { "name": "Climb", "clip": "test.climb", "length": 1, "loop": false }
    ],
    "transitions": [
      { "from": "Any State", "to": "Stand", "duration": 0, "conditions": [ { "parameter": "Reset" } ] },
      { "from": "Stand", "to": "Run", "duration": 0.2, "conditions": [ { "parameter": "Go" } ] },
      { "from": "Run", "to": "Air", "duration": 0.1, "conditions": [ { "parameter": "Fly" } ] },
      { "from": "Air", "to": "Run", "duration": 0.1, "conditions": [ { "parameter": "Fly", "mode": "IfNot" } ] },
      { "from": "Hop", "to": "Air", "exitTime": 1, "duration": 0 }
    ]
  } ]
})";

// The test's own clips: each joint turns by its own amount as the phase runs, so a pose shows its phase, and
// the climb carries the root up and forward.
Pose Lean(float phase, float degrees) {
    Pose p;
    for (int j = 0; j < JointCount; ++j) p.rotations[j] = QuaternionFromEuler({degrees * phase, 3.0f * j * phase, 0});
    p.hipsOffset.y = 0.1f * phase;
    return p;
}

void RegisterTestClips() {
    const struct {
        const char* name;
        float degrees;
    } clips[] = {{"test.stand", 10}, {"test.run", 40}, {"test.fall", -20}, {"test.hop", 60}};
    // The degrees are copied into the function, because the clips outlive this array. The empty
    // last member means a clip without root motion.
    for (const auto& clip : clips)
        ClipRegistry::Register({clip.name, [degrees = clip.degrees](float t) { return Lean(t, degrees); }, {}});
    // The forward way grows with the square of the phase: halfway the root is 0.75 up but 0.375
    // forward, at the end 1.5 both ways.
    ClipRegistry::Register({"test.climb", [](float t) { return Lean(t, 5); },
                            [](float t) { return glm::vec3(0, 1.5f * t, 1.5f * t * t); }});
}

// Controllers are checked against the registered clips as they are read, so the clips come first.
struct WithTestClips : ::testing::Test {
    // The test framework runs this before the suite's first fixture is constructed, which is in
    // time for the controller AnimatorTest parses in a member initializer. A second suite
    // registers the same names again and replaces the clips.
    static void SetUpTestSuite() { RegisterTestClips(); }
};

std::shared_ptr<const AnimatorController> Parse(const std::string& text) {
    auto parsed = AnimatorController::Parse(text, "test.json");
    EXPECT_TRUE(parsed.controller) << parsed.error;
    return parsed.controller;
}

// Notes every enter and exit of the state it is attached to.
struct Journal : StateMachineBehaviour {
    std::vector<std::string>* lines = nullptr;
    explicit Journal(std::vector<std::string>* l) : lines(l) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { lines->push_back("enter " + s.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { lines->push_back("exit " + s.name); }
};

struct AnimatorTest : WithTestClips {
    Scene scene;
    GameObject* model = scene.CreateGameObject("model");
    Animator* anim = model->AddComponent<Animator>(Parse(TestController));
    std::vector<std::string> journal;

    std::string Current() const { return anim->GetCurrentAnimatorStateInfo(0).name; }
    float Time() const { return anim->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    // Has to be called before the state is played, or its enter is missed.
    void Watch(const char* state) { anim->AddStateBehaviour<Journal>(state, &journal); }
};

using AnimatorControllerTest = WithTestClips;

}  // namespace

TEST_F(AnimatorTest, TriggerFiresItsTransitionOnceAndIsUsedUp) {
    anim->Step(0.05f);
    EXPECT_EQ(Current(), "Stand");
    anim->SetTrigger("Go");
    anim->Step(0.05f);
    ASSERT_TRUE(anim->IsInTransition(0));
    EXPECT_EQ(anim->GetNextAnimatorStateInfo(0).name, "Run");
    anim->Step(0.1f);
    EXPECT_TRUE(anim->IsInTransition(0)) << "a 0.2 s fade is still running after 0.1 s";
    anim->Step(0.1f);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_EQ(Current(), "Run");

    anim->SetTrigger("Reset");
    anim->Step(0.05f);
    EXPECT_EQ(Current(), "Stand");
    anim->Step(0.05f);
    EXPECT_EQ(Current(), "Stand") << "the Go trigger was used up by the first transition";
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesItOrItIsReset) {
    anim->Play("Run");
    anim->SetTrigger("Go");  // Run has no transition on Go
    for (int i = 0; i < 5; ++i) anim->Step(0.05f);
    EXPECT_EQ(Current(), "Run");
    // One step is enough for both: the cut to Stand takes no time, and from there the waiting Go
    // starts the fade to Run.
    anim->SetTrigger("Reset");
    anim->Step(0.05f);
    EXPECT_TRUE(anim->IsInTransition(0)) << "back in Stand, the waiting Go fires at once";

    // Reset comes in the middle of that fade and breaks it off; otherwise 0.1 s of a 0.2 s fade
    // would leave the animator in transition below.
    anim->SetTrigger("Reset");
    anim->Step(0.05f);
    anim->SetTrigger("Go");
    anim->ResetTrigger("Go");
    anim->Step(0.05f);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_EQ(Current(), "Stand");
}

TEST_F(AnimatorTest, StateIsLeftWhenTheFadeAwayFromItCompletes) {
    Watch("Run");
    Watch("Air");
    anim->Play("Run");
    anim->Step(0.05f);
    ASSERT_EQ(journal, (std::vector<std::string>{"enter Run"}));

    anim->SetBool("Fly", true);
    anim->Step(0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Run", "enter Air"})) << "entered when the fade starts";
    anim->Step(0.05f);
    EXPECT_EQ(journal.size(), 2u) << "Run is not left halfway through the fade";
    anim->Step(0.05f);
    EXPECT_EQ(journal.back(), "exit Run");
    EXPECT_EQ(Current(), "Air");
}

TEST_F(AnimatorTest, PlayCutsAFadeAndBothStatesAreLeft) {
    Watch("Run");
    Watch("Air");
    anim->Play("Run");
    anim->SetBool("Fly", true);
    anim->Step(0.05f);
    anim->Step(0.05f);
    ASSERT_TRUE(anim->IsInTransition(0));
    // The enters are dropped so that just the exits caused by Play remain. Hop is not watched, and
    // the state being faded in is left before the one being faded out.
    journal.clear();
    anim->Play("Hop");
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_EQ(Current(), "Hop");
    EXPECT_EQ(journal, (std::vector<std::string>{"exit Air", "exit Run"}));
}

TEST_F(AnimatorTest, PlayShowsExactlyTheGivenTimeThenAdvances) {
    // The played time holds for one step, however long it is; the pose is then sampled at 0.5
    // exactly, and the step after adds 0.05 / 0.5 = 0.1.
    anim->Play("Hop", 0, 0.5f);
    anim->Step(0.05f);
    EXPECT_EQ(Current(), "Hop");
    EXPECT_FLOAT_EQ(Time(), 0.5f);
    const Pose expected = ClipRegistry::Find("test.hop")->sample(0.5f);
    for (int j = 0; j < JointCount; ++j)
        EXPECT_NEAR(glm::dot(anim->pose().rotations[j], expected.rotations[j]), 1.0f, 1e-5f) << JointName(Joint(j));
    anim->Step(0.05f);
    EXPECT_NEAR(Time(), 0.6f, 1e-5f) << "0.05 s of a 0.5 s state";
}

TEST_F(AnimatorTest, PlayingTheRunningStateOnlyMovesItsTime) {
    Watch("Run");
    anim->Play("Run");
    anim->Step(0.1f);
    anim->Play("Run", 0, 0.25f);
    anim->Step(0.1f);
    EXPECT_FLOAT_EQ(Time(), 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Run"}));
}

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForTheEndOfTheState) {
    // The steps give 0.9, 0.98 and 1.06, as 0.04 s is 0.08 of Hop's length. The transition has no
    // duration, so Air is current in the very step that passes 1.
    anim->Play("Hop", 0, 0.9f);
    anim->Step(0.04f);
    anim->Step(0.04f);
    EXPECT_EQ(Current(), "Hop") << "at 0.98";
    anim->Step(0.04f);
    EXPECT_EQ(Current(), "Air") << "past 1";
}

TEST_F(AnimatorTest, SpeedParameterScalesTheStateTime) {
    anim->Play("Run");
    anim->SetFloat("Pace", 2);
    // A step of no length uses up the one that shows the played time; then 0.1 s at pace 2 is 0.2
    // s of a 0.5 s state, which makes 0.4.
    anim->Step(0.0f);
    anim->Step(0.1f);
    EXPECT_NEAR(Time(), 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).speed, 2);
}

TEST_F(AnimatorTest, ScriptedClipCarriesTheModelOnlyWhenTheOwnerAppliesIt) {
    model->transform()->SetEulerAngles({0, 90, 0});  // facing +x
    const glm::vec3 end = ClipRegistry::Find("test.climb")->root(1);
    // Turned by 90 degrees about y, the clip's forward z becomes world x, so its end of (0, 1.5,
    // 1.5) is (1.5, 1.5, 0) in the scene.
    const glm::vec3 expected{end.z, end.y, 0};

    glm::vec3 offered{0};
    bool apply = false;
    // With a handler set, the move is left to the handler: the model stays put unless it calls
    // ApplyBuiltinRootMotion.
    anim->onAnimatorMove = [&](Animator& a) {
        offered += a.deltaPosition();
        if (apply) a.ApplyBuiltinRootMotion();
    };
    anim->Play("Climb");
    // The first step shows phase 0 and the other eleven cover 1.1 s, past the end of the 1 s clip;
    // as Climb does not loop, the offered moves add up to its end point once.
    for (int i = 0; i < 12; ++i) anim->Step(0.1f);
    EXPECT_EQ(model->transform()->position(), glm::vec3(0)) << "ignored by the owner";
    EXPECT_NEAR(glm::distance(offered, expected), 0, 1e-4f);

    apply = true;
    anim->Play("Climb");
    for (int i = 0; i < 12; ++i) anim->Step(0.1f);
    EXPECT_NEAR(glm::distance(model->transform()->position(), expected), 0, 1e-4f);

    anim->onAnimatorMove = nullptr;
    anim->applyRootMotion = false;
    anim->Play("Run");
    anim->Step(0.1f);
    EXPECT_EQ(anim->deltaPosition(), glm::vec3(0)) << "a clip without root motion keeps the root still";
}

TEST_F(AnimatorTest, FrameLoopStepsEnabledAnimatorsOnly) {
    anim->Play("Run");
    scene.RunFrames(3, 0.05f);
    EXPECT_NEAR(Time(), 0.2f, 1e-5f) << "the first frame shows the played time, two more advance it";
    anim->SetEnabled(false);
    scene.RunFrames(3, 0.05f);
    EXPECT_NEAR(Time(), 0.2f, 1e-5f);
    // Enabling again is not a new Play: the time resumes at 0.2 and this frame already adds 0.1.
    anim->SetEnabled(true);
    scene.RunFrame(0.05f);
    EXPECT_NEAR(Time(), 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, PoseIsWrittenToTheNamedJoints) {
    GameObject* hips = scene.CreateGameObject("Hips", model->transform());
    GameObject* spine = scene.CreateGameObject("Spine", hips->transform());
    const glm::quat bind = QuaternionFromEuler({0, 30, 0});
    spine->transform()->SetLocalRotation(bind);
    hips->transform()->SetLocalPosition({0, 1, 0});
    // The joints were created after the animator, so it has to look for them again. Their rest
    // pose is set before this, because the clip's rotation and hips offset go on top of it: 1 +
    // 0.025 for the height of the hips.
    anim->Rebind();
    anim->Play("Run", 0, 0.25f);
    anim->Step(0.1f);
    const Pose run = ClipRegistry::Find("test.run")->sample(0.25f);
    EXPECT_NEAR(glm::dot(spine->transform()->localRotation(), bind * run[Joint::Spine]), 1.0f, 1e-5f);
    EXPECT_NEAR(hips->transform()->localPosition().y, 1 + run.hipsOffset.y, 1e-6f);
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
    hopline::test::LogCapture log;
    anim->SetBool("Ghost", true);
    anim->SetBool("Ghost", true);
    anim->SetFloat("Fly", 3);  // a bool used as a float
    anim->Play("Nowhere");
    anim->Step(0.05f);
    EXPECT_EQ(log.Count({"Ghost"}), 1);
    EXPECT_EQ(log.Count({"Fly"}), 1);
    EXPECT_EQ(log.Count({"Nowhere"}), 1);
    EXPECT_FALSE(anim->GetBool("Fly"));
    EXPECT_EQ(Current(), "Stand");
}

// A key finds its slot once per animator and controller: another controller, with its parameters in another
// order, and another animator each find their own, and a name the controller lacks still warns once.
TEST_F(AnimatorTest, AKeyFollowsItsAnimatorsController) {
    // The same keys serve two animators and two controllers here, so a slot remembered in a key
    // must not be used for another pairing.
    static const AnimatorKey fly{"Fly"};
    static const AnimatorKey pace{"Pace"};
    static const AnimatorKey ghost{"Ghost"};
    anim->SetBool(fly, true);
    anim->SetFloat(pace, 2);
    EXPECT_TRUE(anim->GetBool("Fly"));
    EXPECT_EQ(anim->GetFloat("Pace"), 2);

    GameObject* other = scene.CreateGameObject("other");
    auto* second = other->AddComponent<Animator>(Parse(TestController));
    EXPECT_FALSE(second->GetBool(fly)) << "the first animator's value stays its own";

    // Pace now comes first and Fly second, where the old controller had Fly third and Pace fourth;
    // an outdated slot would write to the wrong parameter.
    anim->SetController(Parse(R"({ "name": "swapped", "parameters": [
        { "name": "Pace", "type": "float" }, { "name": "Fly", "type": "bool" } ],
        "layers": [ { "defaultState": "Stand", "states": [ { "name": "Stand", "clip": "test.stand" } ] } ] })"));
    anim->SetFloat(pace, 3);
    anim->SetBool(fly, true);
    EXPECT_EQ(anim->GetFloat("Pace"), 3);
    EXPECT_TRUE(anim->GetBool("Fly"));

    hopline::test::LogCapture log;
    anim->SetBool(ghost, true);
    anim->SetBool(ghost, true);
    anim->SetFloat(fly, 4);  // a bool used as a float
    EXPECT_EQ(log.Count({"Ghost"}), 1);
    EXPECT_EQ(log.Count({"Fly"}), 1);
    EXPECT_TRUE(anim->GetBool(fly));
    EXPECT_FALSE(anim->GetBool(ghost));
}

TEST_F(AnimatorControllerTest, MalformedControllersNameTheFaultAndThePlace) {
    struct Case {
        std::string from, to, expected;
    };
    // The last case keeps the text valid JSON by moving the old list to a field named x, so the
    // wrong type of layers is what gets reported.
    const std::vector<Case> cases = {
        {R"("to": "Air", "duration": 0.1, "conditions": [ { "parameter": "Fly" } ])",
         R"("to": "Nowhere", "duration": 0.1, "conditions": [ { "parameter": "Fly" } ])",
         "state \"Nowhere\" does not exist"},
        {R"("clip": "test.fall")", R"("clip": "moonwalk")", "unknown clip \"moonwalk\""},
        {R"({ "parameter": "Go" })", R"({ "parameter": "Ghost" })", "parameter \"Ghost\" does not exist"},
        {R"({ "parameter": "Go" })", R"({ "parameter": "Pace" })", "mode does not suit parameter \"Pace\""},
        {R"("length": 1 })", R"("length": 0 })", "length must be above 0"},
        {R"("layers": [)", R"("layers": 3, "x": [)", "field \"layers\" is not a list"},
    };
    for (const auto& c : cases) {
        std::string text = TestController;
        const auto at = text.find(c.from);
        // A snippet that has drifted from TestController is reported here, before replace would
        // throw on a position of npos.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        const auto parsed = AnimatorController::Parse(text, "broken.json");
        EXPECT_FALSE(parsed.controller) << c.expected;
        EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.rfind("broken.json", 0), 0u) << parsed.error;
    }
    EXPECT_FALSE(AnimatorController::Parse("{ not json", "broken.json").controller);
    EXPECT_NE(AnimatorController::Load("no/such/controller.json").error.find("cannot be read"), std::string::npos);
}

// The animator files are outside data like any other: too deep a nesting or a file that is not a regular one is
// refused, naming the file, before anything is built from it.
TEST_F(AnimatorControllerTest, ADeepOrEndlessFileIsRefusedNamingIt) {
    static_assert(AnimatorController::kMaxJsonDepth == kMaxJsonDepth, "the same nesting limit as every reader");
    std::string deep = TestController;
    const std::string nested = std::string(200000, '[') + std::string(200000, ']');
    deep.replace(deep.find(R"("layers": [)"), 0, R"("notes": )" + nested + ", ");
    const auto parsed = AnimatorController::Parse(deep, "deep.json");
    EXPECT_FALSE(parsed.controller);
    EXPECT_EQ(parsed.error.rfind("deep.json: ", 0), 0u) << parsed.error;
    EXPECT_NE(parsed.error.find("nested deeper than 64 levels"), std::string::npos) << parsed.error;
    std::string justDeepEnough = TestController;
    // Replacing zero characters inserts the text before layers. The 62 lists lie inside the root
    // object, which makes 63 levels, within the limit of 64.
    justDeepEnough.replace(justDeepEnough.find(R"("layers": [)"), 0,
                           R"("notes": )" + std::string(62, '[') + std::string(62, ']') + ", ");
    EXPECT_TRUE(AnimatorController::Parse(justDeepEnough, "ok.json").controller);

    // /dev/zero opens like a file but has no end, so the refusal has to come without reading it
    // whole.
    const auto fifo = AnimatorController::Load("/dev/zero");
    EXPECT_FALSE(fifo.controller);
    EXPECT_NE(fifo.error.find("/dev/zero"), std::string::npos) << fifo.error;
}
