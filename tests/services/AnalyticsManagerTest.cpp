/*
 * Checks which analytics services hear about which game moment, and under what exact name. A fake
 * service writes everything it receives into one ordered list, with a prefix for the receiving
 * service, so a single comparison covers name, destination and order. The fixture covers a manager
 * whose service is in place; the start-up tests at the end build their own scenes, because they
 * need a service that is down or no service at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/RemoteConfigController.h"
#include "services/AnalyticsManager.h"
#include "services/FakeAnalyticsService.h"
#include "services/Tracker.h"
#include "support/LogCapture.h"

namespace hopline {
namespace {

using Sent = std::vector<std::string>;

// The manager owns the fake, and the fixture keeps a plain pointer to read its records. That
// pointer is good for as long as the manager lives in the scene.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        auto owned = std::make_unique<test::FakeAnalyticsService>();
        // The pointer has to be taken before ownership moves to the manager, since the unique
        // pointer is empty afterwards.
        fake = owned.get();
        platform::GameObject* object = scene.CreateGameObject("Analytics");
        object->SetActive(false);
        manager = object->AddComponent<AnalyticsManager>();
        manager->service = std::move(owned);
        object->SetActive(true);
        scene.RunFrames(1);
        // Drops whatever start-up sent, so that tests begin with an empty record.
        fake->sent.clear();
    }

    platform::Scene scene;
    AnalyticsManager* manager = nullptr;
    test::FakeAnalyticsService* fake = nullptr;
};

// The same manager has to fill its own instance and the three slots through which other parts of
// the game reach it.
TEST_F(AnalyticsManagerTest, StartUpFillsTheSlotsActivatesTheAppAndStartsTheDesignEvents) {
    EXPECT_EQ(AnalyticsManager::instance.Get(), manager);
    EXPECT_EQ(RacerServices::analytics.Get(), manager);
    EXPECT_EQ(ProgressionServices::analytics.Get(), manager);
    EXPECT_EQ(FinishServices::analytics.Get(), manager);
    EXPECT_TRUE(manager->analyticInitialized);
    EXPECT_TRUE(fake->designStarted);
}

TEST_F(AnalyticsManagerTest, EachMomentSendsItsEventToItsServices) {
    // A value chosen here, so the free gold events can be seen to carry the configured amount: 250
    // ends up in their names.
    RemoteConfigController::FreeGoldCount = 250;
    struct Case {
        const char* name;
        std::function<void(AnalyticsManager&)> call;
        Sent expected;
    };
    // Maps and tours are passed counting from zero and reported counting from one, so map 9 is
    // sent as Map10. Level numbers are sent unchanged. The level rows sit on the edges of two
    // ranges: 101 sends nothing while 100 and 0 are reported, and the attribution token goes out
    // for 1 and 15 but not for 0 or 16. Its number is padded to two digits, as in sl01aa.
    const std::vector<Case> cases = {
        {"first map won", [](auto& m) { m.GameWinEvent(0); }, {"E:Map1Win", "D:Map1Win"}},
        {"map lost", [](auto& m) { m.GameLoseEvent(9); }, {"E:Map10Lose", "D:Map10Lose"}},
        {"tour won", [](auto& m) { m.TournamentWinEvent(2); }, {"E:Tour3Win"}},
        {"tour lost", [](auto& m) { m.TournamentLoseEvent(0); }, {"E:Tour1Lose"}},
        {"level 101", [](auto& m) { m.CompletedLevel(101); }, {}},
        {"level 100", [](auto& m) { m.CompletedLevel(100); }, {"E:CompletedLevel100", "D:CompletedLevel100"}},
        {"level 16", [](auto& m) { m.CompletedLevel(16); }, {"E:CompletedLevel16", "D:CompletedLevel16"}},
        {"level 15", [](auto& m) { m.CompletedLevel(15); }, {"E:CompletedLevel15", "D:CompletedLevel15", "A:sl15aa"}},
        {"level 1", [](auto& m) { m.CompletedLevel(1); }, {"E:CompletedLevel1", "D:CompletedLevel1", "A:sl01aa"}},
        {"level 0", [](auto& m) { m.CompletedLevel(0); }, {"E:CompletedLevel0", "D:CompletedLevel0"}},
        {"shirt bought", [](auto& m) { m.StoreBuy("Tshirt", 4); }, {"E:StoreBuy_Tshirt_4"}},
        {"retry shown",
         [](auto& m) { m.RewardedButtonShown(); },
         {"E:RestartRewardedButtonShown", "D:RestartRewardedButtonShown"}},
        {"retry clicked",
         [](auto& m) { m.RewardedButtonClicked(); },
         {"E:RestartRewardedButtonClicked", "D:RestartRewardedButtonClicked"}},
        {"retry paid",
         [](auto& m) { m.RewardedButtonCompleted(); },
         {"E:RewardedButtonCompleted", "D:RewardedButtonCompleted"}},
        {"free gold paid", [](auto& m) { m.FreeGoldButtonCompleted(); }, {"E:FreeGoldButtonCompleted_250"}},
        {"second free gold paid",
         [](auto& m) { m.FreeGoldButtonNewMarketCompleted(); },
         {"E:FreeGoldButtonNewMarketCompleted250"}},
        {"popup paid", [](auto& m) { m.FreeGoldButtonPopupCompleted(); }, {"E:FreeGoldButtonPopupCompleted250"}},
        {"bonus clicked",
         [](auto& m) { m.BonusRewardedButtonClicked(); },
         {"E:BonusRewardedButtonClicked", "D:BonusRewardedButtonClicked"}},
        {"record map",
         [](auto& m) { m.PlayMapForWorldRecord(); },
         {"E:PlayMapForWorldRecord", "D:PlayMapForWorldRecord"}},
        {"pass season", [](auto& m) { m.PassSeasonButtonClicked(); }, {"E:PassSeasonButtonClicked"}},
        {"gold plus", [](auto& m) { m.GoldPlusButtonClicked(); }, {"E:GoldPlusButtonClicked"}},
        {"interstitial clicked", [](auto&) { Tracker::TrackInterstitialsClicked(); }, {"A:adint1"}},
        {"rewarded clicked", [](auto&) { Tracker::TrackRewardedVideoClicked(); }, {"A:adrwd1"}},
        {"interstitial shown", [](auto&) { Tracker::TrackInterstitialsShown(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list would otherwise grow from row to row. An empty expectation, as for level 101,
        // then really means that nothing was sent.
        fake->sent.clear();
        c.call(*manager);
        EXPECT_EQ(fake->sent, c.expected);
    }
}

// Calls go through the slots rather than the manager, and the record is not cleared in between, so
// it must show the three moments one after the other.
TEST_F(AnalyticsManagerTest, TheSlotsReachTheManager) {
    RacerServices::analytics->GameWinEvent(2);
    ProgressionServices::analytics->CompletedLevel(3);
    FinishServices::analytics->RewardedButtonClicked();
    EXPECT_EQ(fake->sent, (Sent{"E:Map3Win", "D:Map3Win", "E:CompletedLevel3", "D:CompletedLevel3", "A:sl03aa",
                                "E:RestartRewardedButtonClicked", "D:RestartRewardedButtonClicked"}));
}

// Uses a fresh scene for each outcome, as the social service is started while the manager's object
// becomes active. The fake answers within that call, so the result can be checked without running
// a frame.
TEST(AnalyticsManagerStartUp, ASocialServiceThatIsDownIsStartedAndAFailureIsOnlyLogged) {
    for (bool starts : {true, false}) {
        SCOPED_TRACE(starts);
        platform::Scene scene;
        test::LogCapture log;
        auto owned = std::make_unique<test::FakeAnalyticsService>();
        // Both switches must be set before activation, because that is when the manager asks about
        // the social service.
        owned->socialUp = false;
        owned->socialStarts = starts;
        test::FakeAnalyticsService* fake = owned.get();
        platform::GameObject* object = scene.CreateGameObject("Analytics");
        object->SetActive(false);
        object->AddComponent<AnalyticsManager>()->service = std::move(owned);
        object->SetActive(true);
        // The app is activated only after a successful start. A failure leaves the record empty
        // and writes one log line.
        EXPECT_EQ(fake->sent, starts ? Sent{"S:activateApp"} : Sent{});
        EXPECT_EQ(log.Count({"social service did not start"}), starts ? 0 : 1);
    }
}

// The manager is added to an active object and never given a service. Sending events, directly or
// through the tracker, must then do nothing harmful, and the manager still counts as initialised.
TEST(AnalyticsManagerStartUp, WithoutAServiceEveryMomentIsStillSafe) {
    platform::Scene scene;
    auto* manager = scene.CreateGameObject("Analytics")->AddComponent<AnalyticsManager>();
    scene.RunFrames(1);
    manager->CompletedLevel(3);
    manager->GameWinEvent(0);
    Tracker::TrackRewardedVideoClicked();
    EXPECT_TRUE(manager->analyticInitialized);
}

}  // namespace
}  // namespace hopline
