/*
 * Drives one computer racer by calling its trigger handlers directly, then reads the flags and
 * delays they leave behind. The fixture builds the racer in a fresh scene for each test and makes
 * trigger volumes that carry the hints a test asks for. In these checks onUpdate stands for an
 * armed jump and reactionFreezeTime for the delay before it. Several tests set the hardness to 0
 * or 100 so that a random draw cannot sway the result.
 */
#include <gtest/gtest.h>

#include "ai/AIPlayerNew.h"
#include "core/GameManager.h"
#include "course/TriggerInfo.h"
#include "movement/Controller.h"
#include "movement/RacerParts.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"

namespace hopline {
namespace {

// One computer racer and the volumes a test sends it through by hand.
class AIPlayerNewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences are kept in memory, so a test does not depend on stored ones.
        platform::PlayerPrefs::OpenInMemory();
        platform::Random::InitState(7);
        platform::GameObject* object = scene.CreateGameObject("Racer");
        object->AddComponent<platform::Rigidbody>();
        object->AddComponent<platform::CapsuleCollider>();
        ai = object->AddComponent<AIPlayerNew>();
        racer = object->AddComponent<Controller>();
        // Linking works on the whole object, so it comes after the components have been added.
        RacerParts::Link(*object);
        // One frame passes so that the components have started before a test uses them.
        scene.RunFrame(1.0f / 60);
    }

    // A volume on the AI layer with the given hint; `hint` left empty makes one without a TriggerInfo.
    platform::BoxCollider* Volume(const std::function<void(TriggerInfo&)>& hint,
                                  int layer = AIPlayerNew::kTriggerLayer) {
        platform::GameObject* object = scene.CreateGameObject("Volume " + std::to_string(++_volumes));
        object->SetLayer(layer);
        auto* collider = object->AddComponent<platform::BoxCollider>();
        collider->SetIsTrigger(true);
        if (hint) hint(*object->AddComponent<TriggerInfo>());
        return collider;
    }

    // The racer is created through this scene, and the two pointers below do not own it.
    platform::Scene scene;
    AIPlayerNew* ai = nullptr;
    Controller* racer = nullptr;

private:
    int _volumes = 0;
};

TEST_F(AIPlayerNewTest, HardnessOutsideTheScaleIsClampedWithAWarning) {
    test::LogCapture log;
    // The hardness is set on the Controller and read from the driver, so the way between the two
    // is tested as well: 104 arrives as 100 and -3 as 0.
    racer->SetAIHardness(104);
    EXPECT_EQ(ai->GetHardnessLevel(), 100);
    racer->SetAIHardness(-3);
    EXPECT_EQ(ai->GetHardnessLevel(), 0);
    EXPECT_EQ(log.Count({"limit exceeded: 104"}), 1);
    EXPECT_EQ(log.Count({"limit exceeded: -3"}), 1);
    racer->SetAIHardness(55);
    // 55 lies within the scale and must not add a third line.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(AIPlayerNewTest, AVolumeWithoutAHintJumpsAtOnceAndOtherLayersAreIgnored) {
    // A delay is put in place first, so the zero expected at the end shows that the volume cleared
    // it.
    ai->reactionFreezeTime = 0.3f;
    ai->OnTriggerEnter(Volume({}, 0));
    EXPECT_FALSE(ai->onUpdate);
    ai->OnTriggerEnter(Volume({}));
    EXPECT_TRUE(ai->onUpdate);
    EXPECT_EQ(ai->reactionFreezeTime, 0);
}

TEST_F(AIPlayerNewTest, ASwingVolumeArmsOncePerTenSeconds) {
    ai->SetAIHardnessLevel(100);
    platform::BoxCollider* swing = Volume([](TriggerInfo& t) { t.isSwing = true; });
    ai->OnTriggerEnter(swing);
    EXPECT_TRUE(ai->onUpdate);
    // Lowered by hand, so the next check sees only what the next entry does.
    ai->onUpdate = false;
    scene.RunFrames(9 * 60);
    ai->OnTriggerEnter(swing);
    EXPECT_FALSE(ai->onUpdate) << "within 10 s of the last entry";
    // The next entry comes 18 s after the first but only 9 s after the second, so it is refused
    // only if the refused entry restarted the wait.
    scene.RunFrames(9 * 60);
    ai->OnTriggerEnter(swing);
    EXPECT_FALSE(ai->onUpdate) << "every entry restarts the 10 s";
    // 606 frames are 10.1 s at 60 a second, which keeps the check clear of the exact limit.
    scene.RunFrames(10 * 60 + 6);
    ai->OnTriggerEnter(swing);
    EXPECT_TRUE(ai->onUpdate);
}

TEST_F(AIPlayerNewTest, OnlyLeavingTheLastEnteredVolumeCutsTheDelayShort) {
    ai->SetAIHardnessLevel(0);
    platform::BoxCollider* first = Volume([](TriggerInfo& t) { t.isDelayedJump = true; });
    platform::BoxCollider* second = Volume([](TriggerInfo& t) { t.isClimbingUp = true; });
    ai->OnTriggerEnter(first);
    ai->OnTriggerEnter(second);
    ai->reactionFreezeTime = 0.3f;
    // The second volume was entered later, so leaving the first must change neither the delay nor
    // the climb.
    ai->OnTriggerExit(first);
    EXPECT_EQ(ai->reactionFreezeTime, 0.3f);
    EXPECT_TRUE(ai->isClimbingUp);
    ai->OnTriggerExit(second);
    EXPECT_EQ(ai->reactionFreezeTime, 0);
    EXPECT_FALSE(ai->isClimbingUp);
    EXPECT_FALSE(ai->onUpdate) << "a climb ends with its wall";

    // A delayed jump differs from a climb here: leaving its volume removes the delay but keeps the
    // jump armed.
    ai->OnTriggerEnter(first);
    EXPECT_GT(ai->reactionFreezeTime, 0);
    ai->OnTriggerExit(first);
    EXPECT_EQ(ai->reactionFreezeTime, 0);
    EXPECT_TRUE(ai->onUpdate) << "the waiting jump fires on the next frame";
}

TEST_F(AIPlayerNewTest, TrapsCatchOnlyWeakRacersOnTheFirstLap) {
    platform::BoxCollider* trap = Volume([](TriggerInfo& t) { t.isTrap = true; });
    ai->SetAIHardnessLevel(0);
    // A lap count of 1 is the second lap. Hardness 0 would be caught by nearly every draw on the
    // first lap, so the lap alone protects the racer here.
    racer->currentLapCount = 1;
    for (int i = 0; i < 50; ++i) {
        ai->OnTriggerEnter(trap);
        EXPECT_FALSE(ai->onUpdate);
    }
    ai->SetAIHardnessLevel(100);
    racer->currentLapCount = 0;
    // Repeated because a single entry could pass by a lucky draw.
    for (int i = 0; i < 50; ++i) {
        ai->OnTriggerEnter(trap);
        EXPECT_FALSE(ai->onUpdate);
    }
}

TEST_F(AIPlayerNewTest, DoubleJumpAndClimbingHints) {
    ai->SetAIHardnessLevel(100);
    ai->OnTriggerEnter(Volume([](TriggerInfo& t) {
        t.isDoubleJump = true;
        t.suddenFirstJumpWhenDoubleJump = true;
    }));
    EXPECT_TRUE(ai->onUpdate);
    EXPECT_TRUE(ai->isDoubleJumpActive);
    EXPECT_LE(ai->reactionFreezeTime, 0.05f);

    ai->OnTriggerEnter(Volume([](TriggerInfo& t) {
        t.isClimbingUp = true;
        t.isPerfectClimbingUp = true;
    }));
    EXPECT_TRUE(ai->isClimbingUp);
    EXPECT_TRUE(ai->isPerfectClimbingUp);
    EXPECT_EQ(ai->climbingReactionFreezeTime, 0);
    // Set by the double-jump volume before; entering a climb must drop it.
    EXPECT_FALSE(ai->isDoubleJumpActive);

    // A weak racer skips an optional double jump but still jumps once; a strong one skips an optional way.
    ai->SetAIHardnessLevel(0);
    platform::Random::InitState(3);
    ai->OnTriggerEnter(Volume([](TriggerInfo& t) {
        t.isDoubleJump = true;
        t.isOptional = true;
    }));
    // Only the armed jump is checked, since at hardness 0 a draw of 0 would still allow the double
    // jump.
    EXPECT_TRUE(ai->onUpdate);
    ai->SetAIHardnessLevel(100);
    ai->OnTriggerEnter(Volume([](TriggerInfo& t) { t.isOptional = true; }));
    // The jump was armed a moment ago and no frame has run since, so skipping the optional way
    // must also disarm it.
    EXPECT_FALSE(ai->onUpdate);
}

TEST_F(AIPlayerNewTest, ARaceStartClearsTheArmedJumpButKeepsTheHardness) {
    // The race manager subscribes every driver of its racers to the start signal.
    platform::GameObject* managers = scene.CreateGameObject("Game Manager");
    // Kept inactive until the list is filled, so the manager finds the racer there when it wakes.
    managers->SetActive(false);
    managers->AddComponent<GameManager>()->players = {racer};
    managers->SetActive(true);
    scene.RunFrame(1.0f / 60);
    // A middle value, so a reset to either end of the scale would show.
    ai->SetAIHardnessLevel(70);
    ai->OnTriggerEnter(Volume([](TriggerInfo& t) { t.isClimbingUp = true; }));
    // Set by hand because entering a climbing volume leaves it false.
    ai->isDoubleJumpActive = true;
    GameManager::GameStartedEvent.Invoke(nullptr);
    EXPECT_FALSE(ai->onUpdate);
    EXPECT_FALSE(ai->isClimbingUp);
    EXPECT_FALSE(ai->isDoubleJumpActive);
    EXPECT_EQ(ai->GetHardnessLevel(), 70);
}

}  // namespace
}  // namespace hopline
