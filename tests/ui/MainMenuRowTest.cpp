/*
 * Checks the layout of the main menu's row of round buttons by measuring where the visible ones
 * are drawn. The same test runs with the tournament off and on, which gives two or three buttons.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/RemoteConfigController.h"
#include "ui/MainMenuUi.h"
#include "ui/UiGameTest.h"

namespace hopline {
namespace {

// The round buttons under Play stand evenly about the screen's middle, whether the tournament is on or not.
class MainMenuRowTest : public UiGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MainMenuRowTest, TheRoundButtonsShownAreCentredOnTheScreen) {
    const bool tournament = GetParam();
    // The switch is set through Start's callback, so it is in place by the time the menu is
    // checked.
    Start(1, 0, [tournament] { RemoteConfigController::TournamentOn = tournament; });
    MainMenuUi& menu = *ui().mainMenuUi;
    ASSERT_EQ(Shown(menu.tournamentButton.Get()), tournament);
    std::vector<float> centres;
    for (const platform::Button* button :
         {menu.tournamentButton.Get(), menu.openStoreButton.Get(), menu.worldRecordButton.Get()})
        if (Shown(button)) centres.push_back(button->GetComponent<platform::RectTransform>()->canvasRect().center().x);
    ASSERT_EQ(centres.size(), tournament ? 3u : 2u);
    const float middle = menu.GetComponent<platform::RectTransform>()->canvasRect().center().x;
    // Pairs each button with its mirror image. With the middle at 270 and centres at 170, 270 and
    // 370, the first pair gives -100 on both sides.
    for (std::size_t i = 0; i < centres.size(); ++i)
        EXPECT_NEAR(centres[i] - middle, middle - centres[centres.size() - 1 - i], 0.5f) << i;
    // Buttons stacked on one spot would also pass the mirror check, so the row must have some
    // width.
    EXPECT_LT(centres.front(), centres.back());
    // The switch is static and would otherwise stay on for later tests.
    RemoteConfigController::TournamentOn = false;
}

INSTANTIATE_TEST_SUITE_P(Tournament, MainMenuRowTest, ::testing::Bool());

}  // namespace
}  // namespace hopline
