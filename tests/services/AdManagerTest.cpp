/*
 * Drives the advert manager through a recording fake service, with time advanced in fixed frames
 * instead of real waiting. The tests play the part of the service: they raise load, reward and
 * close events on the manager by hand, then read back what it asked for and which game callbacks
 * it ran. The fixture wires the fake in before the manager's object becomes active. The
 * interstitial cooldown is measured against a static time stamp, so a test has to let simulated
 * seconds pass before it expects an interstitial to be allowed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/RemoteConfigController.h"
#include "progression/Values.h"
#include "services/AdManager.h"
#include "services/FakeAdService.h"

namespace hopline {
namespace {

// A quarter second is exact in binary, so durations that are multiples of it turn into whole frame
// counts: 9.5 s is 38 frames, 31 s is 124.
constexpr float Step = 0.25f;

class AdManagerTest : public ::testing::Test {
protected:
    // The object is held inactive while the component is added and given its service, so that
    // activation already finds the fake. The single frame afterwards lets start-up finish before a
    // test looks at the result.
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        RemoteConfigController::RestoreBuiltInValues();
        platform::GameObject* object = scene.CreateGameObject("Adverts");
        object->SetActive(false);
        manager = object->AddComponent<AdManager>();
        manager->service = &fake;
        object->SetActive(true);
        scene.RunFrames(1, Step);
    }

    // The cast cuts off a partial frame, so a duration that is not a multiple of the step runs
    // slightly short.
    void Wait(float seconds) { scene.RunFrames(static_cast<int>(seconds / Step), Step); }

    // The service finished loading both videos.
    void LoadBoth() {
        // The flags go up before the events, so a manager that asks the service about readiness
        // while handling an event gets the matching answer.
        fake.interstitialReady = fake.rewardedReady = true;
        manager->OnInterstitialLoadedEvent(manager->_interstitialAdUnits[0]);
        manager->OnRewardedVideoLoadedEvent(manager->_rewardedVideoAdUnits[0]);
    }

    // A finished video arrives as two events, first the reward and then the close. Tests that
    // expect a payment need both, in this order.
    void PayReward() {
        manager->OnRewardedVideoReceivedRewardEvent(manager->_rewardedVideoAdUnits[0], "reward", 1);
        manager->OnRewardedVideoClosedEvent(manager->_rewardedVideoAdUnits[0]);
    }

    long Calls(const std::string& call) const { return std::count(fake.calls.begin(), fake.calls.end(), call); }

    platform::Scene scene;
    test::FakeAdService fake;
    AdManager* manager = nullptr;
};

TEST_F(AdManagerTest, StartUpGrantsConsentWithoutAskingAndRequestsEveryFormat) {
    EXPECT_EQ(fake.listener, manager);
    EXPECT_EQ(fake.settings.interstitialUnit, manager->_interstitialAdUnits[0]);
    EXPECT_EQ(FinishServices::adverts.Get(), manager);
    // Consent is put in place before the event, because the manager reads it from the service and
    // keeps a copy, which the last expectation checks.
    fake.consent.status = platform::AdConsentStatus::Consented;
    manager->OnSdkInitializedEvent("unit");
    EXPECT_TRUE(fake.calls.empty()) << "the partners are told a moment later";
    // Two frames are enough for the delayed part. The exact list also fixes the order: partners
    // get the consent before the first advert is requested.
    Wait(0.5f);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"grant", "request rewarded", "request interstitial", "banner"}));
    EXPECT_EQ(manager->_currentConsentStatus, platform::AdConsentStatus::Consented);
}

// Runs a table of cooldown lengths and waiting times. With a remote cooldown of 4 and a wait of 5
// s the interstitial may appear; with 60 and 31 s it may not.
TEST_F(AdManagerTest, TheCooldownHoldsInterstitialsApart) {
    struct Case {
        const char* name;
        float remoteCooldown;
        float secondsAfterStart;
        bool loaded;
        bool shown;
    };
    const Case cases[] = {
        {"within the first cooldown of the run", 30, 10, true, false},
        {"past the cooldown", 30, 31, true, true},
        {"past the cooldown, nothing loaded", 30, 31, false, false},
        {"a shorter remote cooldown", 4, 5, true, true},
        {"a longer remote cooldown", 60, 31, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stamp is static and carries over from the previous row, so it is set to the present
        // moment to make the wait count from zero.
        AdManager::_lastInterstitialTime = platform::Time::realtimeSinceStartup();
        RemoteConfigController::InterstitialCooldown = c.remoteCooldown;
        Wait(c.secondsAfterStart);
        // Cleared after the wait, so that the counts below cover nothing but this one attempt to
        // show.
        fake.calls.clear();
        fake.interstitialReady = c.loaded;
        int continued = 0;
        EXPECT_EQ(manager->canShowInterstitialAd(), c.shown);
        manager->showInterstitial([&] { ++continued; });
        EXPECT_EQ(Calls("show interstitial"), c.shown ? 1 : 0);
        // What cannot be shown never holds the game up; what is shown lets it go on once closed.
        EXPECT_EQ(continued, c.shown ? 0 : 1);
        // A failed attempt with nothing loaded must ask for a new interstitial, otherwise the next
        // attempt would find nothing either.
        if (!c.loaded) {
            EXPECT_EQ(Calls("request interstitial"), 1);
        }
        // The close is reported twice on purpose. A shown interstitial runs its callback on the
        // first close and must have let go of it by the second; a refused one has already run its
        // callback, so the total is 1 in both cases.
        manager->OnInterstitialDismissedEvent(manager->_interstitialAdUnits[0]);
        manager->OnInterstitialDismissedEvent(manager->_interstitialAdUnits[0]);
        EXPECT_EQ(continued, 1);
    }
}

// The second request must not overwrite the callback that waits for the open interstitial. It
// continues immediately, which is why "second" is recorded before "first".
TEST_F(AdManagerTest, ACallWhileACardIsUpGoesOnAtOnceAndTheCardStillLetsItsOwnCallerGoOn) {
    Wait(31);
    LoadBoth();
    std::vector<std::string> continued;
    manager->showInterstitial([&] { continued.push_back("first"); });
    manager->showInterstitial([&] { continued.push_back("second"); });
    EXPECT_EQ(continued, std::vector<std::string>{"second"});
    manager->OnInterstitialDismissedEvent(manager->_interstitialAdUnits[0]);
    EXPECT_EQ(continued, (std::vector<std::string>{"second", "first"}));
}

TEST_F(AdManagerTest, AClosedInterstitialRestartsTheCooldownAndIsRequestedAgain) {
    Wait(31);
    LoadBoth();
    // An empty callback is a valid argument, and the close event has to cope with it.
    manager->showInterstitial({});
    manager->OnInterstitialDismissedEvent(manager->_interstitialAdUnits[0]);
    EXPECT_FALSE(manager->interstitialAvailable());
    EXPECT_EQ(Calls("request interstitial"), 1);
    // Makes loading succeed again, so that the refusal on the next line can come from nothing but
    // the restarted cooldown.
    fake.interstitialReady = true;
    EXPECT_FALSE(manager->canShowInterstitialAd());
    Wait(31);
    EXPECT_TRUE(manager->canShowInterstitialAd());
}

TEST_F(AdManagerTest, ARewardIsPaidOnlyWhenTheVideoPaysOut) {
    int paid = 0;
    manager->showRewarded([&] { ++paid; });
    EXPECT_EQ(Calls("play rewarded"), 0) << "nothing is loaded";
    EXPECT_EQ(Calls("request rewarded"), 1);
    // The callback of the refused request must have been dropped. Had it been stored, this payout
    // would raise the count to 1.
    PayReward();
    EXPECT_EQ(paid, 0) << "a reward asked for while nothing was loaded is never paid";

    LoadBoth();
    manager->showRewarded([&] { ++paid; });
    EXPECT_EQ(Calls("play rewarded"), 1);
    manager->OnRewardedVideoShownEvent(manager->_rewardedVideoAdUnits[0]);
    // A playback failure does not pay, yet the waiting callback survives it: the first payout that
    // follows raises the count to 1, and the second finds nothing left to pay.
    manager->OnRewardedVideoFailedToPlayEvent(manager->_rewardedVideoAdUnits[0], "broken");
    EXPECT_EQ(paid, 0);
    PayReward();
    PayReward();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(manager->isRewardedGet);
}

TEST_F(AdManagerTest, AWatchedVideoRestartsTheInterstitialCooldown) {
    Wait(31);
    LoadBoth();
    EXPECT_TRUE(manager->canShowInterstitialAd());
    manager->showRewarded([] {});
    PayReward();
    EXPECT_FALSE(manager->canShowInterstitialAd());
    // The two waits bracket the built-in cooldown: still closed 29 s after the video, open at 31
    // s.
    Wait(29);
    EXPECT_FALSE(manager->canShowInterstitialAd());
    Wait(2);
    EXPECT_TRUE(manager->canShowInterstitialAd());
}

TEST_F(AdManagerTest, TheRewardedButtonIsOfferedOnlyWhileAVideoIsReady) {
    int ready = 0;
    AdManager::OnRewardedReady.Subscribe([&] { ++ready; });
    // Readiness is read through the slot the finish code uses, so this also checks that the slot
    // leads to this manager.
    const FinishServices::Adverts& slot = *FinishServices::adverts;
    EXPECT_FALSE(slot.isRewardedReady());
    LoadBoth();
    EXPECT_TRUE(slot.isRewardedReady());
    EXPECT_EQ(ready, 1);
    manager->showRewarded([] {});
    manager->OnRewardedVideoShownEvent(manager->_rewardedVideoAdUnits[0]);
    EXPECT_FALSE(slot.isRewardedReady());
    manager->OnRewardedVideoExpiredEvent(manager->_rewardedVideoAdUnits[0]);
    // No frame runs between these events, so the two requests counted below were sent at once and
    // not by a delayed retry.
    manager->OnRewardedVideoFailedEvent(manager->_rewardedVideoAdUnits[0], "no fill");
    EXPECT_FALSE(slot.isRewardedReady());
    EXPECT_EQ(Calls("request rewarded"), 2);
}

TEST_F(AdManagerTest, WithoutNetworkEveryRequestWaitsTenSecondsAndTriesAgain) {
    fake.network = false;
    manager->RequestInterstitial();
    manager->RequestRewarded();
    // The network is back immediately, yet nothing may go out at 9.5 s: the retry follows its own
    // delay and does not watch for the connection. At 10.5 s both requests have left, in the order
    // they were made.
    fake.network = true;
    Wait(9.5f);
    EXPECT_TRUE(fake.calls.empty());
    Wait(1);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"request interstitial", "request rewarded"}));
}

TEST_F(AdManagerTest, OnlyTheBannerUnitsStripIsReservedAndCovered) {
    platform::Input::SetScreenSize(540, 960);
    platform::Canvas* canvas = platform::Canvas::Create(scene);
    platform::RectTransform* strip = platform::Canvas::CreateElement(
        scene, "Banner BG", canvas->GetComponent<platform::RectTransform>()->transform());
    manager->bannerBackgroundGo = strip->gameObject()->AddComponent<platform::Image>();
    // The strip starts hidden, so finding it active later proves that the banner event switched it
    // on.
    strip->gameObject()->SetActive(false);
    fake.inset = 10;

    manager->OnAdLoadedEvent("some other unit", 50);
    EXPECT_EQ(Values::BannerHeight, 0);
    EXPECT_FALSE(strip->gameObject()->activeSelf());

    manager->OnAdLoadedEvent(manager->_bannerAdUnits[0], 50);
    EXPECT_EQ(Values::BannerHeight, 10 + 100);  // 50 units at 320 dpi
    EXPECT_TRUE(strip->gameObject()->activeSelf());
    // The canvas is 1920 units high over 960 pixels, so a pixel is 2 units. The 110 reserved
    // pixels become a strip 220 units high, placed at 110, half its height.
    EXPECT_FLOAT_EQ(strip->sizeDelta().y, 110 * 1920.0f / 960);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().y, 110 * 1920.0f / 960 / 2);

    manager->OnAdCollapsedEvent("some other unit");
    EXPECT_TRUE(strip->gameObject()->activeSelf());
    manager->OnAdFailedEvent(manager->_bannerAdUnits[0], "gone");
    EXPECT_FALSE(strip->gameObject()->activeSelf());
}

// The later manager must give way without taking over the shared instance or the advert slot. The
// frame gives it time to start and step aside.
TEST_F(AdManagerTest, ASecondManagerRemovesItself) {
    auto* second = scene.CreateGameObject("Adverts 2")->AddComponent<AdManager>();
    scene.RunFrames(1, Step);
    EXPECT_EQ(AdManager::instance.Get(), manager);
    EXPECT_NE(FinishServices::adverts.Get(), second);
}

}  // namespace
}  // namespace hopline
