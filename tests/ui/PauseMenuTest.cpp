/*
 * Checks pausing, resuming, restarting and leaving a race, using injected keys, a lost focus and
 * presses on the pause menu's buttons. The fixture builds the game scene itself and brings it to a
 * running race, because a pause is possible only there. Tests then act through Key and Click,
 * which run a few frames so that the game can react, and read the result from the pause menu, the
 * time scale and the current panel.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/GameScene.h"
#include "app/Options.h"
#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "progression/Values.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuUi.h"
#include "ui/PauseMenu.h"
#include "ui/UiManagerNew.h"
#include "ui/UiPress.h"

namespace hopline {
namespace {

using platform::Input;
using platform::KeyCode;
using platform::Time;

// The whole game without a window, taken from the main menu into a race that has started.
class PauseMenuTest : public ::testing::Test {
protected:
    // Input, stored values, screen size and random seed are fixed before the scene is built, so
    // each test starts from the same state. The waits follow the game's own order: loading gone,
    // Play pressed, race running. A fatal failure here keeps the test body from running.
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        Input::Reset();
        Input::SetScreenSize(540, 960);
        platform::Random::InitState(3);
        Options options;
        options.headless = true;
        BuildGameScene(scene, options);
        ASSERT_TRUE(RunUntil([&] { return scene.FindObjectsOfType<LoadingPanel>().empty(); }, 600));
        ASSERT_TRUE(UiPress::Press(ui().mainMenuUi->playButton.Get()));
        ASSERT_TRUE(RunUntil([&] { return pause().IsRacing(); }, 1200));
    }

    // Goes through the singleton, so it is usable only once BuildGameScene has run.
    UiManagerNew& ui() { return *UiManagerNew::Instance; }
    PauseMenu& pause() { return *ui().pauseMenu.Get(); }
    bool OnScreen(UiPanelType type) { return ui().CurrentPanel() == type; }
    bool OverlayShown() { return pause().overlay->activeSelf(); }

    bool RunUntil(const std::function<bool()>& done, int budget) {
        // The condition is tested before each frame, so one that already holds costs no frame. A
        // budget of 600 is 10 seconds of game time at 60 frames a second.
        for (int frame = 0; frame < budget && !done(); ++frame) scene.RunFrame(1.0f / 60.0f);
        return done();
    }
    void Key(KeyCode key) {
        Input::InjectKey(key);
        scene.RunFrames(2);
    }
    void Click(const char* name) {
        for (platform::Button* button : scene.FindObjectsOfType<platform::Button>())
            if (button->gameObject()->name() == name) {
                ASSERT_TRUE(UiPress::Press(button)) << name;
            }
        scene.RunFrames(2);
    }

    platform::Scene scene;
};

TEST_F(PauseMenuTest, EscapePAndLosingTheFocusPauseARaceAndEachWayBackResumesIt) {
    // Makes a deferred key press; the code is captured by value, so the closure stays valid after
    // this call returns.
    const auto key = [this](KeyCode code) { return [this, code] { Key(code); }; };
    const struct {
        std::function<void()> pause;
        std::function<void()> resume;
        const char* how;
    } ways[] = {
        {key(KeyCode::Escape), key(KeyCode::Escape), "Escape"},
        {key(KeyCode::P), key(KeyCode::P), "P"},
        {[this] { Input::FeedFocusLost(), scene.RunFrames(2); }, [this] { Click("resumeButton"); },
         "focus lost, resume button"},
    };
    // All ways share one race, so each resume has to leave it running for the next pause.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        way.pause();
        ASSERT_TRUE(pause().IsPaused());
        EXPECT_TRUE(OverlayShown());
        EXPECT_EQ(Time::timeScale(), 0.0f);
        // Exact comparison is right here: at a time scale of 0 nothing is added to the clock,
        // however many frames run.
        const float time = Time::time();
        scene.RunFrames(30);
        EXPECT_EQ(Time::time(), time) << "the race's clock stands";
        way.resume();
        EXPECT_FALSE(pause().IsPaused());
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(OnScreen(UiPanelType::GamePlay));
    }
}

TEST_F(PauseMenuTest, LeavingThroughThePauseIsTheFinishScreensExitAndRacingAgainStartsTheCourseAnew) {
    const int course = GameManager::Instance->currentMapIndex;
    Key(KeyCode::P);
    Click("restartButton");
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(GameManager::Instance->currentMapIndex, course);
    // Waiting is required before the next P, because the key does nothing until the race has
    // started again.
    ASSERT_TRUE(RunUntil([&] { return pause().IsRacing(); }, 600)) << "a new countdown leads to a new start";

    Key(KeyCode::P);
    Click("menuButton");
    EXPECT_TRUE(OnScreen(UiPanelType::MainMenu));
    EXPECT_FALSE(pause().IsRacing());
    // Covers both races, the one restarted and the one left for the menu.
    EXPECT_EQ(Values::GameCount(), 0) << "a race left before its end is not counted";
    for (Controller* racer : GameManager::Instance->players) EXPECT_FALSE(racer->IsPlayerAlive());
    Key(KeyCode::P);
    EXPECT_FALSE(pause().IsPaused()) << "there is no pause outside a race";
}

}  // namespace
}  // namespace hopline
