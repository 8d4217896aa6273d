/*
 * Plays from the menu into a race and through a pause using pad events alone. SetUp builds the
 * full game scene headless and runs it until the loading panel is gone. Pad then feeds one press
 * at a time, and the test reads the focused button, the current panel and the tap count to see
 * where each press went.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/GameScene.h"
#include "app/Options.h"
#include "core/GameManager.h"
#include "movement/Controller.h"
#include "movement/TapInput.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonFocus.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuUi.h"
#include "ui/PauseMenu.h"
#include "ui/UiManagerNew.h"

namespace hopline {
namespace {

using platform::Input;
using platform::PadButton;

// The whole game played with a controller only.
class ControllerPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        Input::Reset();
        Input::SetScreenSize(540, 960);
        // A fixed seed makes the random choices repeat from run to run.
        platform::Random::InitState(5);
        Options options;
        options.headless = true;
        BuildGameScene(scene, options);
        ASSERT_TRUE(RunUntil([&] { return scene.FindObjectsOfType<LoadingPanel>().empty(); }, 600));
    }

    bool RunUntil(const std::function<bool()>& done, int budget) {
        // The condition is tested before each frame, so one that already holds costs no frames. It
        // is asked once more at the end, so it must be free of side effects.
        for (int frame = 0; frame < budget && !done(); ++frame) scene.RunFrame(1.0f / 60.0f);
        return done();
    }
    void Pad(PadButton button) {
        // Down and up are both fed before a frame runs, so a press must register even though the
        // button is already released.
        Input::FeedPadButtonDown(button);
        Input::FeedPadButtonUp(button);
        scene.RunFrames(2);
    }
    UiManagerNew& ui() { return *UiManagerNew::Instance; }
    platform::Button* Focused() { return scene.FindObjectOfType<platform::ButtonFocus>()->focused(); }

    platform::Scene scene;
};

TEST_F(ControllerPlayTest, TheDpadWalksTheMenuToPlayTheSouthButtonPressesItAndTapsInTheRace) {
    platform::Button* play = UiManagerNew::Instance->mainMenuUi->playButton.Get();
    ASSERT_NE(play, nullptr);
    // The first move just has to give some button the focus; up to 12 more may be needed to reach
    // Play.
    Pad(PadButton::DpadDown);
    ASSERT_NE(Focused(), nullptr) << "a move puts the focus on the menu";
    for (int moves = 0; moves < 12 && Focused() != play; ++moves) Pad(PadButton::DpadDown);
    ASSERT_EQ(Focused(), play) << "Play is reached by moving down";
    Pad(PadButton::South);
    EXPECT_EQ(ui().CurrentPanel(), UiPanelType::Search);

    ASSERT_TRUE(RunUntil([&] { return ui().pauseMenu->IsRacing(); }, 1200));
    int taps = 0;
    TapInput::TapTakenEvent.Subscribe([&taps](TapInput*) { ++taps; });
    // The subscription is made once the race is on, so the presses used in the menu are not
    // counted.
    Pad(PadButton::South);
    EXPECT_EQ(taps, 1) << "the south button is the racer's tap";

    Pad(PadButton::Start);
    ASSERT_TRUE(ui().pauseMenu->IsPaused());
    Pad(PadButton::South);
    EXPECT_EQ(taps, 1) << "a paused race takes no tap";
    Pad(PadButton::East);
    EXPECT_FALSE(ui().pauseMenu->IsPaused()) << "the east button backs out of the pause";
}

}  // namespace
}  // namespace hopline
