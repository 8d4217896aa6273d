/*
 * Runs the started game's bonus loading and result screens and checks what they show and where
 * they lead. The fixture starts the game in SetUp, so its two accessors can dereference the panels
 * straight away. Time is counted in scene frames, so the loading bar and its callback are checked
 * at fixed frame numbers.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/BonusFinishUi.h"
#include "ui/BonusLoadingUi.h"
#include "ui/UiGameTest.h"

namespace hopline {
namespace {

class BonusViewsTest : public UiGameTest {
protected:
    void SetUp() override {
        UiGameTest::SetUp();
        Start();
    }
    BonusLoadingUi& loading() { return *ui().bonusLoadingUi; }
    BonusFinishUi& result() { return *ui().bonusFinishUi; }
};

TEST_F(BonusViewsTest, TheLoadingBarIsFullAfterASecondAndTheRaceStartsAfterTheLoadingTime) {
    int started = 0;
    loading().StartLoading([&] { ++started; });
    ASSERT_TRUE(loading().gameObject()->activeSelf());
    ASSERT_GT(loading().fullWidth, 0);
    scene.RunFrames(30);
    EXPECT_NEAR(loading().loadingBar->size().x, loading().fullWidth * 0.5f, loading().fullWidth * 0.05f);
    scene.RunFrames(35);
    // At frame 65 the bar is full while the callback still waits; by frame 125 it has run once.
    EXPECT_FLOAT_EQ(loading().loadingBar->size().x, loading().fullWidth);
    EXPECT_EQ(started, 0);
    scene.RunFrames(60);
    EXPECT_EQ(started, 1);
}

TEST_F(BonusViewsTest, TheResultShowsTheCoinsOffersARaceAgainOnlyWithAVideoAndLeadsBackToTheMenu) {
    result().SetupPanel(37);
    ASSERT_TRUE(result().gameObject()->activeSelf());
    EXPECT_EQ(result().goldCount->text(), "37");
    EXPECT_FALSE(Shown(result().raceAgainButton.Get()));
    ReadyAdverts adverts;
    FinishServices::adverts = &adverts;
    // SetupPanel runs again with the adverts in place, since the first call left the button hidden
    // without them.
    result().SetupPanel(37);
    EXPECT_TRUE(Shown(result().raceAgainButton.Get()));

    game().isBonusMode = true;
    ui().ShowPanel(UiPanelType::Empty);
    Press(result().exitButton.Get());
    EXPECT_EQ(ui().CurrentPanel(), UiPanelType::MainMenu);
    EXPECT_FALSE(result().gameObject()->activeSelf());
}

}  // namespace
}  // namespace hopline
