/*
 * Runs the advert manager against the game's own promotion cards instead of a fake, so both sides
 * are tested together. A test starts the pair with promotions on or off, lets frames pass, and
 * then looks at the cards, the countdown label and the callbacks. Taps are injected as screen
 * presses, which means the user interface has to be set up and a frame has to run before a press
 * has an effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "localisation/MultiLanguageControl.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "progression/RemoteConfigController.h"
#include "progression/Values.h"
#include "services/AdManager.h"
#include "services/HousePromotions.h"
#include "services/PromotionCards.h"

namespace hopline {
namespace {

// Finer than a reward second, so the countdown can be checked just before and just after it ends.
constexpr float Frame = 1.0f / 60;

// The desktop's own promotions behind the advert manager, in a 540 x 960 window.
class HousePromotionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        RemoteConfigController::RestoreBuiltInValues();
        MultiLanguageControl::SetLangTextsPath(HOPLINE_SOURCE_DIR "/data/LangTexts.xml");
        platform::Input::SetScreenSize(540, 960);
        platform::UiSystem::Of(scene);
    }

    // Not part of the common set-up, because the switch must be chosen before the object becomes
    // active. Both components share one object, and the manager uses its neighbour as its service.
    // The half second lets the delayed start-up requests go out.
    void Start(bool promotionsOn) {
        platform::GameObject* object = scene.CreateGameObject("Adverts");
        object->SetActive(false);
        promotions = object->AddComponent<HousePromotions>();
        promotions->promotionsOn = promotionsOn;
        manager = object->AddComponent<AdManager>();
        manager->service = promotions;
        object->SetActive(true);
        Wait(0.5f);
    }

    // Adding a half rounds to the nearest frame, since a quotient such as 2.4 s over a sixtieth
    // may land just below 144.
    void Wait(float seconds) { scene.RunFrames(static_cast<int>(seconds / Frame + 0.5f), Frame); }
    PromotionCards& cards() { return *promotions->cards(); }
    // An absent label gives an empty text, so a comparison fails cleanly instead of reading
    // through a null pointer.
    std::string Countdown() {
        platform::Label* label = CountdownLabel();
        return label ? label->text() : "";
    }
    platform::Label* CountdownLabel() {
        for (platform::Label* label : scene.FindObjectsOfType<platform::Label>())
            if (label->gameObject()->name() == "Countdown") return label;
        return nullptr;
    }
    // The canvas is twice the window's size, so canvas point (540, 580) is pressed at pixel (270,
    // 290).
    void TapAt(glm::vec2 canvasPoint) {
        platform::Input::InjectPress(canvasPoint * 0.5f);
        scene.RunFrame(Frame);
    }

    platform::Scene scene;
    HousePromotions* promotions = nullptr;
    AdManager* manager = nullptr;
};

TEST_F(HousePromotionsTest, TheBannerStripShowsATipAndReservesItsHeight) {
    Start(true);
    EXPECT_TRUE(cards().bannerShown());
    // 120 reference units of a 1920-unit canvas on a 960-pixel window.
    EXPECT_EQ(Values::BannerHeight, 60);
    EXPECT_TRUE(manager->interstitialAvailable());
    EXPECT_TRUE(manager->isRewardedReady());
}

TEST_F(HousePromotionsTest, TheCardsGoWithTheirObject) {
    Start(true);
    // The cards must disappear together with the object that made them, and the reserved banner
    // height must return to 0, or the layout would keep a gap for a missing strip.
    scene.Destroy(promotions->gameObject());
    scene.RunFrame(Frame);
    EXPECT_TRUE(scene.FindObjectsOfType<platform::Label>(true).empty());
    EXPECT_EQ(Values::BannerHeight, 0);
}

TEST_F(HousePromotionsTest, TheRewardIsPaidOnlyAfterTheWholeCountdown) {
    Start(true);
    int paid = 0;
    manager->showRewarded([&] { ++paid; });
    EXPECT_FALSE(manager->isRewardedReady());
    scene.RunFrame(Frame);
    EXPECT_TRUE(cards().rewardedShown());
    EXPECT_EQ(Countdown(), "Your reward in 5 s");
    // About half of the five seconds is gone, and the label must read 3. After 2.4 s more, at
    // roughly 4.9 s, nothing may be paid yet; the last 0.2 s crosses the end.
    Wait(2.5f);
    EXPECT_EQ(Countdown(), "Your reward in 3 s");
    Wait(2.4f);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(cards().rewardedShown());
    Wait(0.2f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(cards().rewardedShown());
    EXPECT_TRUE(manager->isRewardedReady()) << "the next card is ready at once";
}

TEST_F(HousePromotionsTest, TheCloseButtonEndsTheInterstitialAndTheGameGoesOnOnce) {
    Start(true);
    // Together with the half second spent in start-up this passes the interstitial cooldown,
    // without which no card would appear.
    Wait(30);
    int continued = 0;
    manager->showInterstitial([&] { ++continued; });
    scene.RunFrame(Frame);
    EXPECT_TRUE(cards().interstitialShown());
    EXPECT_EQ(continued, 0);
    TapAt({540, 1500});  // on the card, away from its button
    EXPECT_EQ(continued, 0);
    TapAt({540, 580});  // the close button
    scene.RunFrame(Frame);
    EXPECT_FALSE(cards().interstitialShown());
    EXPECT_EQ(continued, 1);
    // The card is gone, so a press at the same place must not run the callback again.
    TapAt({540, 580});
    scene.RunFrame(Frame);
    EXPECT_EQ(continued, 1);
}

TEST_F(HousePromotionsTest, SwitchedOffThereIsNoBannerAndNoInterstitialButTheRewardStays) {
    Start(false);
    EXPECT_FALSE(cards().bannerShown());
    EXPECT_EQ(Values::BannerHeight, 0);
    Wait(30);
    int continued = 0;
    // With promotions off the manager finds no interstitial to show, so the game continues within
    // the call. The reward card is something the player asks for, and it still pays after its
    // countdown.
    manager->showInterstitial([&] { ++continued; });
    EXPECT_EQ(continued, 1);
    scene.RunFrame(Frame);
    EXPECT_FALSE(cards().interstitialShown());
    int paid = 0;
    manager->showRewarded([&] { ++paid; });
    Wait(5.5f);
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace hopline
