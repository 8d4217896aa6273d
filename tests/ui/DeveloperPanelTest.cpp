/*
 * Works the developer panel as a user would and checks that its controls reach the game's
 * settings. SetUp starts the game and opens the panel with F12, so each test begins with it
 * showing. Controls are found by their layout names through Control, then pressed or set, and the
 * results are read from the panel, the game manager or the race that follows.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/RaceManagerServices.h"
#include "course/CourseDefinition.h"
#include "course/Level.h"
#include "movement/RacerServices.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/MainMenuUi.h"
#include "ui/SettingsManager.h"
#include "ui/UiGameTest.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

class DeveloperPanelTest : public UiGameTest {
protected:
    void SetUp() override {
        UiGameTest::SetUp();
        Start();
        platform::Input::InjectKey(platform::KeyCode::F12);
        scene.RunFrames(2);
    }

    SettingsManager& panel() { return *SettingsManager::instance; }
    // The panel's controls by their names in its layout.
    template <class T>
    T* Control(const std::string& name) {
        // Inactive controls are searched as well, and the first one with the name is taken. A
        // wrong name records a failure and returns null.
        for (T* found : panel().gameObject()->GetComponentsInChildren<T>(true))
            if (found->gameObject()->name() == name) return found;
        ADD_FAILURE() << "no control " << name;
        return nullptr;
    }
};

TEST_F(DeveloperPanelTest, ItIsHiddenUntilF12AndFillsTheRaceAndRacerSlots) {
    ASSERT_TRUE(panel().gameObject()->activeSelf());
    // The panel serves as two separate interfaces. Each cast gives the address of that base within
    // the panel, which is what the slot must hold.
    EXPECT_EQ(RaceManagerServices::developer.Get(), static_cast<RaceManagerServices::DeveloperSettings*>(&panel()));
    EXPECT_EQ(RacerServices::developer.Get(), static_cast<RacerServices::DeveloperSwitches*>(&panel()));
    platform::Input::InjectKey(platform::KeyCode::F12);
    scene.RunFrames(2);
    EXPECT_FALSE(panel().gameObject()->activeSelf());
}

TEST_F(DeveloperPanelTest, TheSwitchesPickTheMapAndTheModeOfTheNextRace) {
    // Two steps on from the first map need at least three levels.
    ASSERT_GE(game().levels.size(), 3u);
    Press(Control<platform::Toggle>("customMapToggle"));
    EXPECT_TRUE(panel().useCustomMap());
    Press(Control<platform::Button>("nextMapButton"));
    Press(Control<platform::Button>("nextMapButton"));
    EXPECT_EQ(Control<platform::Label>("mapIDText")->text(), "Map 3");
    Press(Control<platform::Toggle>("gameModeToggle"));
    EXPECT_EQ(game().defaultGameMode, GameMode::fixedLap);
    Press(Control<platform::Toggle>("onePlayerToggle"));
    EXPECT_EQ(game().activePlayerCount, 1);
    Press(Control<platform::Button>("closeSettingsButton"));
    ASSERT_FALSE(panel().gameObject()->activeSelf());

    Press(ui().mainMenuUi->playButton.Get());
    // The race loads over many frames, so the game is read once the play panel is up, within 600
    // frames.
    ASSERT_TRUE(RunUntil([&] { return ui().CurrentPanel() == UiPanelType::GamePlay; }, 600));
    // The label counts maps from 1 and the index from 0, so "Map 3" is index 2.
    EXPECT_EQ(game().currentMapIndex, 2);
    EXPECT_EQ(game().gameMode, GameMode::fixedLap);
    EXPECT_EQ(game().activePlayerCount, 1);
    ASSERT_TRUE(game().currentLevel);
}

TEST_F(DeveloperPanelTest, TheSlidersWriteTheirValuesAndTheOnePlayerSwitchGivesFiveClassicRacersWhenOff) {
    // One call must change both the stored number and the text beside the slider.
    Control<platform::Slider>("aiValueSlider")->SetValue(42);
    EXPECT_EQ(panel().aiValue(), 42);
    EXPECT_EQ(panel().aiValueText->text(), "Ai value: 42");
    Control<platform::Slider>("cameraDistanceSlider")->SetValue(12.5f);
    EXPECT_EQ(panel().distanceText->text(), "Camera distance: 12.5");

    panel().ChangeGameMode(false);
    panel().OnePlayerToggle(true);
    // Switching on and off again must end at five racers, not stay at the one that the switch had
    // set.
    panel().OnePlayerToggle(false);
    EXPECT_EQ(game().activePlayerCount, 5);
    // No marketing course: stepping either way stays on the first.
    panel().GoToNextMarketingMap();
    panel().GoToPrevMarketingMap();
    EXPECT_EQ(panel().marketingMapID(), 0);
    EXPECT_EQ(panel().marketingMapText->text(), "Map 1");
}

}  // namespace
}  // namespace hopline
