#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ai/AIPlayerNew.h"
#include "movement/Controller.h"
#include "movement/RacerFactory.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "progression/Values.h"

namespace hopline::test {

// Every parameter and state the racer code asks of a model's animator, with the one scripted climb-over: the
// "Motion" trigger starts it and fires again to leave it. Its own small controller keeps the movement tests
// independent of how the game's animations are tuned.
inline constexpr std::string_view RacerTestAnimator = R"({
  "name": "racer-test",
  "parameters": [
    {"name": "OnGround", "type": "bool"}, {"name": "OnWall", "type": "bool"}, {"name": "isJumped", "type": "bool"},
    {"name": "isSliding", "type": "bool"}, {"name": "isFlipPlatform", "type": "bool"},
    {"name": "OnZipline", "type": "bool"}, {"name": "OnPole", "type": "bool"}, {"name": "OnLadder", "type": "bool"},
    {"name": "OnRope", "type": "bool"}, {"name": "OnSwing", "type": "bool"}, {"name": "OnAirBoots", "type": "bool"},
    {"name": "PoleType", "type": "int"},
    {"name": "SpeedMultiplier", "type": "float"}, {"name": "YVelocity", "type": "float"},
    {"name": "JumpType", "type": "float"}, {"name": "DanceType", "type": "float"}, {"name": "CryType", "type": "float"},
    {"name": "Start", "type": "trigger"}, {"name": "Finish", "type": "trigger"}, {"name": "Dance", "type": "trigger"},
    {"name": "Cry", "type": "trigger"}, {"name": "Motion", "type": "trigger"}
  ],
  "layers": [{
    "name": "Base",
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": "idle"},
      {"name": "Run", "clip": "run"},
      {"name": "Jump Start", "clip": "jumpStart", "loop": false, "length": 0.4},
      {"name": "Slide Start", "clip": "slideStart", "loop": false, "length": 0.3},
      {"name": "Swing Loop", "clip": "swing", "length": 1.2},
      {"name": "Climb Over", "clip": "climbOver", "loop": false, "length": 1.2}
    ],
    "transitions": [
      {"from": "Any State", "to": "Climb Over", "conditions": [{"parameter": "Motion"}], "duration": 0},
      {"from": "Climb Over", "to": "Run", "conditions": [{"parameter": "Motion"}], "duration": 0}
    ]
  }]
})";

// Records the racer's velocity in every physics step, after the controller's step work and before the world
// moves: what the controller asked of the body.
class StepProbe : public platform::Component {
public:
    std::vector<glm::vec3> velocities;
    void FixedUpdate() override { velocities.push_back(GetComponent<platform::Rigidbody>()->velocity()); }
};

// A headless scene with a fixed step of 0.02 s, a fixed seed, preferences in memory, a long ground block along
// +x at y = 0 (its top), and one racer standing on it. Frames are 1/60 s.
class RacerFixture : public ::testing::Test {
public:
    static constexpr float FrameDelta = 1.0f / 60.0f;

    void SetUp() override {
        scene.reset();
        platform::PlayerPrefs::OpenInMemory();
        scene = std::make_unique<platform::Scene>();
        scene->SetFixedDeltaTime(0.02f);
        platform::Random::InitState(7);
        platform::Input::Reset();
        platform::Input::SetScreenSize(1080, 1920);
        Values::BannerHeight = 0;
        animator = platform::AnimatorController::Parse(RacerTestAnimator, "racer-test").controller;
        ASSERT_TRUE(animator) << platform::AnimatorController::Parse(RacerTestAnimator, "racer-test").error;
        ground = AddBlock("Ground", {100, -0.5f, 0}, {240, 1, 4});
        racer = MakeRacer("Player", {0, RacerHeight() / 2 + 0.02f, 0});
    }

    void TearDown() override {
        scene.reset();
        platform::Input::Reset();
    }

    // A fresh scene, for a table of cases that each need one.
    void Rebuild() {
        TearDown();
        SetUp();
    }

    float RacerHeight() const { return RacerTuning{}.capsuleHeight; }

    Controller* MakeRacer(const std::string& name, const glm::vec3& position, bool ai = false, int index = 0) {
        RacerSetup setup;
        setup.name = name;
        setup.index = index;
        if (ai) setup.aiDriver = &AIPlayerNew::AddTo;
        setup.position = position;
        setup.animator = animator;
        return RacerFactory::Create(*scene, setup);
    }

    // A box at `centre` of full `size`: solid ground (the racers' ground layer) unless it is a trigger volume.
    platform::GameObject* AddBlock(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                                   bool trigger = false, int layer = platform::Layers::Ground,
                                   const glm::vec3& euler = {0, 0, 0}) {
        platform::GameObject* block = scene->CreateGameObject(name);
        block->SetActive(false);
        block->SetLayer(layer);
        block->transform()->SetPosition(centre);
        block->transform()->SetLocalEulerAngles(euler);
        auto* box = block->AddComponent<platform::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        block->SetActive(true);
        return block;
    }

    // A course element: a box carrying component T, whose fields `configure` sets before the element wakes.
    template <class T>
    T* AddElement(const std::string& name, const glm::vec3& centre, const glm::vec3& size, bool trigger,
                  const std::function<void(T&)>& configure = {}, const glm::vec3& euler = {0, 0, 0}) {
        platform::GameObject* block = scene->CreateGameObject(name);
        block->SetActive(false);
        block->SetLayer(trigger ? platform::Layers::Default : platform::Layers::Ground);
        block->transform()->SetPosition(centre);
        block->transform()->SetLocalEulerAngles(euler);
        auto* box = block->AddComponent<platform::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        T* element = block->AddComponent<T>();
        if (configure) configure(*element);
        block->SetActive(true);
        return element;
    }

    // Lets the racer settle on its first frame, then puts it in the race as the go signal does.
    void StartRace(Controller* who = nullptr) {
        Controller* r = who ? who : racer;
        scene->RunFrames(2, FrameDelta);
        r->SetActivePlayer();
        r->isGamePlaying = true;
        r->GetRigidbody()->SetIsKinematic(false);
    }

    void RunFrames(int frames) { scene->RunFrames(frames, FrameDelta); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        return scene->RunUntil(done, maxFrames, FrameDelta);
    }

    // A tap at `height` pixels from the bottom of the screen, read in the next frame.
    void Tap(float height = 960) { platform::Input::InjectPress({540, height}); }

    glm::vec3 Position(Controller* who = nullptr) const { return (who ? who : racer)->transform()->position(); }
    glm::vec3 Velocity(Controller* who = nullptr) const { return (who ? who : racer)->GetRigidbody()->velocity(); }
    platform::Animator* Anim(Controller* who = nullptr) const { return (who ? who : racer)->GetCurrentAnim(); }
    float Now() const { return platform::Time::time(); }

    std::unique_ptr<platform::Scene> scene;
    std::shared_ptr<const platform::AnimatorController> animator;
    platform::GameObject* ground = nullptr;
    Controller* racer = nullptr;
};

}  // namespace hopline::test
