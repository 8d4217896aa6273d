/*
 * Checks what a newly made racer consists of and whether the data files it depends on fit the
 * code. The scene tests use the fixture's racer or create more through MakeRacer or
 * RacerFactory::Create, run a frame or more, and then look at the parts, models, lanes, drivers
 * and looks. What the store and the opponent looks offer reaches a racer through the pointers in
 * RacerServices, so these are set before it is created. The data tests at the end need no scene:
 * they load the animator and the tuning and compare them with the names, types and limits the
 * racer code relies on.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "ai/AIPlayerNew.h"
#include "movement/CharacterBase.h"
#include "movement/CollisionManager.h"
#include "movement/JumpManager.h"
#include "movement/LadderControl.h"
#include "movement/RacerParts.h"
#include "movement/RacerServices.h"
#include "movement/StateManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "support/LogCapture.h"
#include "support/RacerFixture.h"

namespace hopline::test {
namespace {

using RacerFactoryTest = RacerFixture;

// The pointers kept in parts must be the very components found on the object, so that code
// reaching them either way works on the same state. The ground mask is also held twice, by the
// controller and by its StateManager, and the two must agree on what counts as ground.
TEST_F(RacerFactoryTest, ARacerComesWithItsBodyMovementGadgetControlsAndSlots) {
    RunFrames(1);
    platform::GameObject* object = racer->gameObject();
    EXPECT_EQ(object->layer(), platform::Layers::Racer);
    ASSERT_NE(racer->GetRigidbody(), nullptr);
    EXPECT_FALSE(racer->GetRigidbody()->useGravity()) << "the controller pulls the racer down itself";
    ASSERT_NE(racer->parts->coll, nullptr);
    EXPECT_FLOAT_EQ(racer->parts->coll->height(), RacerHeight());
    EXPECT_EQ(racer->parts->stateManager, object->GetComponent<StateManager>());
    EXPECT_EQ(racer->parts->jumpManager, object->GetComponent<JumpManager>());
    EXPECT_NE(object->GetComponent<CollisionManager>(), nullptr);
    EXPECT_NE(object->GetComponent<LadderControl>(), nullptr);
    EXPECT_EQ(racer->parts->controls.size(), 5u) << "swing, rope, pole, zipline and air boots can be stopped at once";
    EXPECT_EQ(racer->groundLayerMask, platform::LayerMask::Of(platform::Layers::Ground));
    EXPECT_EQ(racer->parts->stateManager->groundLayerMask, racer->groundLayerMask);
    ASSERT_TRUE(racer->nameField);
    EXPECT_EQ(racer->nameField->GetText(), "Player");
    ASSERT_TRUE(racer->dieFx);
    EXPECT_FALSE(racer->dieFx->activeSelf());
    EXPECT_GT(racer->moveSpeed, 0);
}

// activeInHierarchy is also false when a parent is inactive, so these checks hold whether the
// model and the name are switched off themselves or through an object above them.
TEST_F(RacerFactoryTest, ARacerLeftOutOfTheRaceHidesItsModelAndItsName) {
    RunFrames(1);
    racer->DeActivePlayer();
    EXPECT_FALSE(racer->GetCurrentAnim()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(racer->nameField->gameObject()->activeInHierarchy()) << "no name floats over an empty spot";
    racer->SetActivePlayer();
    EXPECT_TRUE(racer->GetCurrentAnim()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(racer->nameField->gameObject()->activeInHierarchy());
}

// The index chooses the lane, not the model: index 2 gets the offset ZOffsetFor(2), while the
// model shown is number 0.
TEST_F(RacerFactoryTest, OneOfSeveralModelsIsShownAtTheRacersLane) {
    RacerSetup setup;
    setup.index = 2;
    setup.characterCount = 3;
    setup.animator = animator;
    setup.position = {0, 5, 0};
    Controller* other = RacerFactory::Create(*scene, setup);
    RunFrames(2);
    ASSERT_EQ(other->characters.size(), 3u);
    int shown = 0;
    for (auto& model : other->characters) shown += model->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    ASSERT_NE(other->GetCurrentAnim(), nullptr);
    EXPECT_EQ(other->GetCurrentAnim(), other->characters[0]->GetAnim());
    EXPECT_FLOAT_EQ(other->GetPlayerOffset(), RacerTuning{}.ZOffsetFor(2));
    // The lane moves the model inside the racer, not the body. Bodies in different lanes therefore
    // stay on the same z and meet the same obstacles.
    EXPECT_FLOAT_EQ(other->GetCurrentAnim()->transform()->localPosition().z, other->GetPlayerOffset());
    EXPECT_NE(other->GetPlayerOffset(), racer->GetPlayerOffset());
}

// The hardness is handed on to the driver component. A racer without a driver has nowhere to put
// it and logs one message instead; the capture is opened just before that call, so nothing logged
// earlier is counted.
TEST_F(RacerFactoryTest, AnAIDriverMakesAComputerRacerAndTakesItsHardness) {
    Controller* ai = MakeRacer("AI", {0, 5, 0}, true, 1);
    RunFrames(1);
    auto* driver = ai->GetComponent<AIPlayerNew>();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(ai->isAIPlayer);
    EXPECT_FALSE(racer->isAIPlayer);
    ai->SetAIHardness(40);
    EXPECT_FLOAT_EQ(driver->GetHardnessLevel(), 40);
    LogCapture log;
    racer->SetAIHardness(40);
    EXPECT_EQ(log.Count({"ai player script is null"}), 1);
}

// The character can be changed between racers, while the dance is fixed at 3 so that it can be
// recognised later as DanceType. The t-shirt's name, "red", is what the looks below go by when
// asked for a colour.
class Store : public RacerServices::Store {
public:
    int CharacterInUse() const override { return character; }
    std::shared_ptr<platform::Texture> TshirtInUse() const override { return tshirt; }
    int AnimationInUse() const override { return 3; }
    int character = 0;
    std::shared_ptr<platform::Texture> tshirt = platform::Texture::Solid({1, 0, 0, 1}, "red");
};

// Picks model 2 whatever the store says, and answers red for the texture named "red" and blue for
// anything else, null included. A racer's colour thus shows whether it was given the store's
// t-shirt.
class Looks : public RacerServices::OpponentLooks {
public:
    int GetCharacterId() override { return 2; }
    platform::Color GetColorOfTexture(const std::shared_ptr<platform::Texture>& texture) const override {
        return texture && texture->name() == "red" ? platform::Color{1, 0, 0, 1} : platform::Color{0, 0, 1, 1};
    }
};

// Three cases are traced. A player with store character 1 shows model 1 in red. A computer racer
// ignores the store's 1 and takes model 2 from the looks, in blue. A player with character 7, when
// there are just three models, falls back to model 0, and the bad id is logged once.
TEST_F(RacerFactoryTest, ThePlayerWearsTheStoresChoiceAndAComputerRacerTheOpponentLooks) {
    Store store;
    Looks looks;
    RacerServices::store = &store;
    RacerServices::opponentLooks = &looks;
    struct Case {
        bool ai;
        int storeCharacter;
        int shown;
        platform::Color colour;
    };
    for (const Case& c :
         {Case{false, 1, 1, {1, 0, 0, 1}}, Case{true, 1, 2, {0, 0, 1, 1}}, Case{false, 7, 0, {1, 0, 0, 1}}}) {
        store.character = c.storeCharacter;
        RacerSetup setup;
        // Giving the setup a driver is what makes a computer racer; the player's setup leaves this
        // field as it is by default.
        if (c.ai) setup.aiDriver = &AIPlayerNew::AddTo;
        setup.characterCount = 3;
        setup.animator = animator;
        setup.position = {0, 5, 0};
        LogCapture log;
        Controller* r = RacerFactory::Create(*scene, setup);
        RunFrames(1);
        EXPECT_EQ(r->GetActiveCharacterId(), c.shown) << c.ai << " " << c.storeCharacter;
        EXPECT_EQ(r->GetCurrentAnim(), r->characters[c.shown]->GetAnim());
        EXPECT_EQ(r->playerColor, c.colour) << c.ai;
        EXPECT_EQ(r->playerMaterial->mainTexture == store.tshirt, !c.ai) << "only the player wears the store's t-shirt";
        EXPECT_EQ(log.Count({"character id 7"}), c.storeCharacter == 7 ? 1 : 0);
        // A won finish makes the racer dance, and with it the store's animation number must be in
        // the animator as DanceType. This is expected of the computer racer too, although its
        // model and colour do not come from the store.
        r->FinishRace(true);
        EXPECT_FLOAT_EQ(r->GetCurrentAnim()->GetFloat("DanceType"), 3) << "the dance in use";
    }
}

// Both bodies are made non-kinematic on purpose: physics does not push kinematic bodies apart, so
// the test would otherwise pass even if racers did collide. After 60 frames the overlapping bodies
// must still be within 0.05 of each other.
TEST_F(RacerFactoryTest, RacersOnTheSameSpotDoNotPushEachOtherAway) {
    Controller* second = MakeRacer("Second", Position(), false, 1);
    RunFrames(2);
    for (Controller* r : {racer, second}) {
        r->isGamePlaying = true;
        r->GetRigidbody()->SetIsKinematic(false);
    }
    RunFrames(60);
    EXPECT_NEAR(Position().x, Position(second).x, 0.05f);
    EXPECT_NEAR(Position().y, Position(second).y, 0.05f);
    EXPECT_EQ(Position().z, 0);
}

// The game's racer animator must offer every parameter and state the racer code asks for, with the types it
// uses them as, and let the scripted climb be left again.
TEST(RacerAnimatorData, OffersEveryNameTheRacerUses) {
    const std::filesystem::path file = std::filesystem::path(HOPLINE_SOURCE_DIR) / "data/animators/racer.json";
    // Without the data file there is nothing to compare, so the test is skipped rather than
    // failed.
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no racer animator yet";
    auto parsed = platform::AnimatorController::Load(file);
    ASSERT_TRUE(parsed.controller) << parsed.error;
    const platform::AnimatorController& c = *parsed.controller;
    using Type = platform::AnimatorParameterType;
    // The type counts as much as the name. DanceType, for example, must be a float although the
    // store hands out an int, and "Dance" beside it is a trigger.
    struct Expected {
        const char* name;
        Type type;
    };
    for (const Expected& e :
         {Expected{"OnGround", Type::Bool}, {"OnWall", Type::Bool},         {"isJumped", Type::Bool},
          {"isSliding", Type::Bool},        {"isFlipPlatform", Type::Bool}, {"OnZipline", Type::Bool},
          {"OnPole", Type::Bool},           {"OnLadder", Type::Bool},       {"OnRope", Type::Bool},
          {"OnSwing", Type::Bool},          {"OnAirBoots", Type::Bool},     {"PoleType", Type::Int},
          {"SpeedMultiplier", Type::Float}, {"YVelocity", Type::Float},     {"JumpType", Type::Float},
          {"DanceType", Type::Float},       {"CryType", Type::Float},       {"Start", Type::Trigger},
          {"Finish", Type::Trigger},        {"Dance", Type::Trigger},       {"Cry", Type::Trigger},
          {"Motion", Type::Trigger}}) {
        const platform::AnimatorParameter* p = c.FindParameter(e.name);
        // A missing name ends the test here, before p is dereferenced. A wrong type is only
        // recorded, so the remaining names are still checked.
        ASSERT_NE(p, nullptr) << e.name;
        EXPECT_EQ(p->type, e.type) << e.name;
    }
    ASSERT_FALSE(c.layers.empty());
    const platform::AnimatorLayer& base = c.layers[0];
    for (std::string_view state :
         {std::string_view("Idle"), std::string_view("Jump Start"), std::string_view("Slide Start"),
          std::string_view("Swing Loop"), std::string_view("Dance Tree"), RacerFactory::MotionState}) {
        EXPECT_NE(base.FindState(state), nullptr) << state;
    }
    // The same trigger starts the climb and ends it, so some transition out of the climb's own
    // state must have "Motion" among its conditions. Without one, the second trigger would have no
    // such way out of that state.
    const bool leavesClimb = std::any_of(base.transitions.begin(), base.transitions.end(), [](const auto& t) {
        return t.from == RacerFactory::MotionState &&
               std::any_of(t.conditions.begin(), t.conditions.end(),
                           [](const auto& condition) { return condition.parameter == "Motion"; });
    });
    EXPECT_TRUE(leavesClimb) << "the second \"Motion\" must leave the climb";
}

TEST(RacerTuningData, TheGameFileReadsCleanlyAndKeepsTheWallSlideSlow) {
    LogCapture log;
    const RacerTuning tuning = RacerTuning::Load(std::filesystem::path(HOPLINE_SOURCE_DIR) / "data/racer.json");
    // Problems with a field are reported in the log, so an empty log means a clean read. The
    // message is built only when the check fails, which is why front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_LT(tuning.climbGravity, tuning.gravity);
    EXPECT_LT(tuning.capsuleRadius, 0.5f) << "the wall and head probes reach just past the body";
    // A set drops duplicates, so the sizes differ as soon as two lanes share an offset: offsets 0,
    // 1, 1 would leave 2 values against 3.
    const std::set<float> lanes(tuning.zOffsets.begin(), tuning.zOffsets.end());
    EXPECT_EQ(lanes.size(), tuning.zOffsets.size()) << "every lane is distinct";
}

// The cases are a number out of range, a wrong type and a list with one bad element. The list is
// rejected as a whole: its valid 0 is not kept, and zOffsets stays at its default. The other
// fields must be untouched as well.
TEST(RacerTuningData, ABadFieldIsNamedAndKeepsItsValue) {
    struct Case {
        const char* text;
        const char* field;
    };
    for (const Case& c : {Case{R"({"moveSpeed": -2})", "moveSpeed"}, Case{R"({"gravity": "heavy"})", "gravity"},
                          Case{R"({"zOffsets": [0, "a"]})", "zOffsets"}}) {
        LogCapture log;
        const RacerTuning tuning = RacerTuning::Parse(c.text, "racer.json");
        EXPECT_EQ(log.Count({"racer.json", c.field}), 1) << c.text;
        EXPECT_EQ(tuning.moveSpeed, RacerTuning{}.moveSpeed);
        EXPECT_EQ(tuning.gravity, RacerTuning{}.gravity);
        EXPECT_EQ(tuning.zOffsets, RacerTuning{}.zOffsets);
    }
    LogCapture log;
    // This is valid JSON but not an object, so there is no field to name, and the single message
    // speaks of the built-in values instead.
    RacerTuning::Parse("[1, 2]", "racer.json");
    EXPECT_EQ(log.Count({"racer.json", "built-in"}), 1);
}

}  // namespace
}  // namespace hopline::test
