#include <gtest/gtest.h>

#include <functional>

#include "ai/PlayerBot.h"
#include "app/GameScene.h"
#include "app/Options.h"
#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/QuitRequest.h"
#include "progression/SeasonManager.h"
#include "progression/Values.h"
#include "ui/FinishUi.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuUi.h"
#include "ui/ProgressBarScript.h"
#include "ui/UiGameTest.h"
#include "ui/UiManagerNew.h"
#include "ui/UiPress.h"

namespace hopline {
namespace {

// The whole game without a window, driven by presses at the buttons' own places.
class GameRoadTest : public UiGameTest {
protected:
    void SetUp() override {
        UiGameTest::SetUp();
        Start();
        PlayerBotDrives();
    }

    void Escape() {
        platform::Input::InjectKey(platform::KeyCode::Escape);
        scene.RunFrames(2);
    }

    bool OnScreen(UiPanelType type) { return ui().CurrentPanel() == type; }
};

TEST_F(GameRoadTest, FromLoadingThroughARaceBackToTheMainMenu) {
    ASSERT_TRUE(RunUntil([&] { return scene.FindObjectsOfType<LoadingPanel>().empty(); }, 600));
    ASSERT_TRUE(OnScreen(UiPanelType::MainMenu));

    // The finish screen's button is on a hidden screen: a press there reaches nothing.
    Press(ui().finishUi->returnToMainMenuButton.Get());
    EXPECT_TRUE(OnScreen(UiPanelType::MainMenu));
    EXPECT_EQ(Values::GameCount(), 0);

    // Escape on the main menu asks before quitting; Escape again closes the question.
    Escape();
    ASSERT_TRUE(ui().quitPanel->activeSelf());
    Escape();
    EXPECT_FALSE(ui().quitPanel->activeSelf());
    EXPECT_FALSE(platform::QuitRequest::requested());

    Press(ui().mainMenuUi->playButton.Get());
    ASSERT_TRUE(OnScreen(UiPanelType::Search));
    EXPECT_TRUE(ui().searchPlatform->activeSelf());
    Escape();
    EXPECT_TRUE(OnScreen(UiPanelType::Search)) << "a search runs to its end";

    ASSERT_TRUE(RunUntil([&] { return OnScreen(UiPanelType::GamePlay); }, 600));
    EXPECT_FALSE(ui().searchPlatform->activeSelf());
    Escape();
    EXPECT_TRUE(OnScreen(UiPanelType::GamePlay));

    const int goldBefore = GameManager::Instance->GoldCount();
    ASSERT_TRUE(RunUntil([&] { return OnScreen(UiPanelType::Finish); }, kRaceFrames));
    EXPECT_EQ(Values::GameCount(), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("GameCount", 0), 1);

    Press(ui().finishUi->returnToMainMenuButton.Get());
    ASSERT_TRUE(OnScreen(UiPanelType::MainMenu));
    // The season bar shows the stages won, and the gold on the menu is the stored gold.
    ProgressBarScript* bar = ui().mainMenuUi->progressBarScript.Get();
    EXPECT_EQ(static_cast<int>(bar->_activeBars.size()), SeasonManager::CurrentStage());
    // Gold not yet written reads as the starting gold.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("PlayerGoldCount", goldBefore), GameManager::Instance->GoldCount());
    EXPECT_GE(GameManager::Instance->GoldCount(), goldBefore);
    EXPECT_EQ(ui().mainMenuUi->goldText->text(), std::to_string(GameManager::Instance->GoldCount()));
}

}  // namespace
}  // namespace hopline
