#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "ai/PlayerBot.h"
#include "app/GameScene.h"
#include "app/Options.h"
#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/QuitRequest.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "ui/LoadingPanel.h"
#include "ui/UiManagerNew.h"
#include "ui/UiPress.h"

namespace hopline {

// A rewarded video that is always loaded and always pays out; interstitials close at once.
struct ReadyAdverts : FinishServices::Adverts {
    void showRewarded(std::function<void()> rewardAction) override {
        ++videos;
        if (rewardAction) rewardAction();
    }
    void showInterstitial(std::function<void()> closeCallback) override {
        if (closeCallback) closeCallback();
    }
    bool interstitialAvailable() const override { return false; }
    bool isRewardedReady() const override { return true; }
    platform::Event<>& RewardedReadyEvent() override { return rewardedReady; }
    platform::Event<> rewardedReady;
    int videos = 0;
};

// The whole game without a window, from a stored season through loading to the main menu, driven by presses at
// the buttons' own places.
class UiGameTest : public ::testing::Test {
protected:
    static constexpr int kRaceFrames = 60 * 300;

    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        platform::Input::Reset();
        platform::Input::SetScreenSize(540, 960);
        platform::Random::InitState(3);
        platform::QuitRequest::Clear();
    }
    void TearDown() override { FinishServices::adverts = nullptr; }

    // `remote`, when given, runs as the remote values are applied, in place of a fetched configuration.
    void Start(int season = 1, int stage = 0, std::function<void()> remote = {}) {
        SeasonManager::SetCurrentSeason(season);
        SeasonManager::SetCurrentStage(stage);
        Options options;
        options.headless = true;
        // The screens are tested against the adverts the test chooses (none unless it fills the slot), not the
        // game's own promotions.
        FinishServices::Adverts* chosen = FinishServices::adverts.Get();
        BuildGameScene(scene, options);
        FinishServices::adverts = chosen;
        if (remote) GameManager::LoadingFinishedEvent.Subscribe(remote);
        // The game's own remote answer is in before loading goes on, as in a run on fixed frames.
        scene.RunFrame(1.0f / 60.0f);
        RemoteConfigController::FinishPendingFetch(scene);
        ASSERT_TRUE(RunUntil([&] { return scene.FindObjectsOfType<LoadingPanel>().empty(); }, 600));
    }

    UiManagerNew& ui() { return *UiManagerNew::Instance; }
    GameManager& game() { return *GameManager::Instance; }
    static bool Shown(const platform::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }

    // Frames until `done` holds; false when the budget runs out first.
    bool RunUntil(const std::function<bool()>& done, int budget) {
        for (int frame = 0; frame < budget; ++frame) {
            if (done()) return true;
            scene.RunFrame(1.0f / 60.0f);
        }
        return done();
    }

    void Press(const platform::Component* control) {
        ASSERT_TRUE(UiPress::Press(control));
        scene.RunFrames(2);
    }

    // The player's racer with the bot at the wheel.
    void PlayerBotDrives() { game().players.front()->gameObject()->AddComponent<PlayerBot>(); }

    platform::Scene scene;
};

}  // namespace hopline
