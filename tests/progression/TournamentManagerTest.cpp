/*
 * Checks the tournament from paying the entry fee through the draw of opponents to the cups won,
 * along with the map of the day and the strength of the AI. The tests call TournamentManager
 * directly, and the fakes behind ProgressionServices record what it asks of screens, panels,
 * roster and store. Tours come from the game's own data file, so fees and opening seasons are read
 * from the loaded list rather than written here. Time is the fixture's now, and progress sits in
 * an in-memory store opened for each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameManager.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/services/SystemClock.h"
#include "progression/AILevels.h"
#include "progression/ProgressionServices.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "progression/TournamentManager.h"
#include "progression/Tours.h"
#include "support/LogCapture.h"

namespace hopline {
namespace {

using platform::DateTime;
using platform::PlayerPrefs;

// One object stands behind two service pointers. It counts calls and keeps the opponents' names in
// the order their matches were opened.
class FakeScreens : public ProgressionServices::TournamentScreen, public ProgressionServices::Panels {
public:
    void SetupMatchScreen() override { ++setups; }
    void OpenSearchPanel(const TournamentPlayer& opponent) override { opponents.push_back(opponent.playerName); }
    void OpenMatchUI() override {}
    void UpdateTourItems() override { ++tourItemUpdates; }
    void GoToNextStep() override {}
    void OpenGoldPopup() override { ++goldPopups; }
    void ShowTournamentPanel() override {}
    int setups = 0, tourItemUpdates = 0, goldPopups = 0;
    std::vector<std::string> opponents;
};

// Names are numbered in the order they are asked for, so a name tells which entrant was drawn. The
// item count of 22 limits skin IDs to 0 through 21.
class FakeRoster : public ProgressionServices::Opponents, public ProgressionServices::Store {
public:
    std::string GetRandomName() override { return "ai" + std::to_string(++names); }
    void SetAi1ForTournament(int skinID) override { opponentSkin = skinID; }
    int GetActiveSkinID() const override { return 4; }
    int FirstItemTypeCount() const override { return 22; }
    int names = 0;
    int opponentSkin = -1;
};

class TournamentManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        // The clock reads the member at each call, so a test moves time by assigning to now.
        platform::SystemClock::SetOverride([this] { return now; });
        game = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        tournament = scene.CreateGameObject("Tournament")->AddComponent<TournamentManager>();
        platform::Result<Tours> tours = Tours::Load(std::filesystem::path(HOPLINE_SOURCE_DIR) / "data" / "tours.json");
        EXPECT_TRUE(tours) << tours.Error();
        if (tours) tournament->tours = tours->tourInfos;
        ProgressionServices::tournamentScreen = &screens;
        ProgressionServices::panels = &screens;
        ProgressionServices::opponents = &roster;
        ProgressionServices::store = &roster;
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    platform::Scene scene;
    DateTime now = *DateTime::FromParts(2026, 7, 1, 20, 0, 0);
    GameManager* game = nullptr;
    TournamentManager* tournament = nullptr;
    FakeScreens screens;
    FakeRoster roster;
};

// The other tests use a tour's ID as its index in the list, which holds only while the two are
// equal. Rising opening seasons make tour 0 the one that opens first.
TEST_F(TournamentManagerTest, TheBuiltInToursAreFourInIdOrder) {
    ASSERT_EQ(tournament->tours.size(), 4u);
    for (int id = 0; id < 4; ++id) {
        const TourInfo& tour = tournament->tours[static_cast<std::size_t>(id)];
        EXPECT_EQ(tour.tourID, id);
        EXPECT_FALSE(tour.mapIds.empty());
        EXPECT_GT(tour.reward, tour.entryFee);
        if (id > 0) {
            EXPECT_GT(tour.openLevel, tournament->tours[static_cast<std::size_t>(id) - 1].openLevel);
        }
    }
}

TEST(ToursTest, ANumberPastIntsRangeFailsTheList) {
    auto list = [](const std::string& entryFee, const std::string& mapIds) {
        return R"({"tourInfos": [{"tourID": 0, "entryFee": )" + entryFee + R"(, "reward": 400, "mapIds": [)" + mapIds +
               R"(], "openLevel": 3}]})";
    };
    // Shows that the helper builds a readable list, so the failures below come from the number
    // alone.
    EXPECT_TRUE(platform::FromJson<Tours>(list("100", "1, 2")));
    // 2147483648 is one more than the largest 32-bit int, and 4.4e108 fits a double but no int.
    // Each is tried as a plain field and as an element of the map list.
    for (const char* number : {"4.4e108", "2147483648"}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(platform::FromJson<Tours>(list(number, "1, 2")));
        EXPECT_FALSE(platform::FromJson<Tours>(list("100", std::string("1, ") + number)));
    }
}

TEST_F(TournamentManagerTest, EnteringWithExactlyTheFeeLeavesNoGold) {
    const int fee = tournament->tours[1].entryFee;
    // The boundary case: gold equal to the fee is enough, and one less is refused in the next
    // test.
    game->SetGoldCount(fee);
    tournament->EnterTournament(1);
    EXPECT_EQ(game->GoldCount(), 0);
    EXPECT_EQ(tournament->activeTourID, 1);
    EXPECT_EQ(tournament->tournamentState, TournamentState::QuarterFinal);
    EXPECT_EQ(tournament->playersInTournament.size(), 8u);
    EXPECT_EQ(screens.setups, 1);
    EXPECT_EQ(screens.goldPopups, 0);
}

TEST_F(TournamentManagerTest, TooLittleGoldOrAnUnknownTourOpensTheGoldPopupAndChangesNothing) {
    game->SetGoldCount(tournament->tours[2].entryFee - 1);
    test::LogCapture warnings;
    tournament->EnterTournament(2);
    // Tour 4 is one past the last index of the four tours. It opens the same popup as missing
    // gold, but also logs a warning.
    tournament->EnterTournament(4);
    EXPECT_EQ(screens.goldPopups, 2);
    EXPECT_EQ(game->GoldCount(), tournament->tours[2].entryFee - 1);
    EXPECT_EQ(tournament->activeTourID, -1);
    EXPECT_TRUE(tournament->playersInTournament.empty());
    EXPECT_EQ(warnings.Count({"TournamentManager index exceeded: 4"}), 1);
}

// The player is entrant 0 and meets entrant 1 first. The semi-final opponent comes from entrants 2
// and 3, the finalist from 4 to 7. Sixty fixed seeds give the draws enough variety to reach each
// of them, and the same seeds repeat the same draws on every run.
TEST_F(TournamentManagerTest, EntrantsAndBracketDraws) {
    PlayerPrefs::SetString("nickname", "Hopper");
    std::set<std::string> semiOpponents, finalOpponents;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        platform::Random::InitState(seed);
        // Restarts the names at ai1, so they mean the same entrants for every seed.
        roster.names = 0;
        // The previous seed left the state at Champion, and PlayMatch has to begin with the
        // quarter-final again.
        tournament->tournamentState = TournamentState::QuarterFinal;
        tournament->SetPlayers();
        const std::vector<TournamentPlayer>& all = tournament->playersInTournament;
        ASSERT_EQ(all.size(), 8u);
        EXPECT_TRUE(all[0].isMyPlayer);
        EXPECT_EQ(all[0].playerName, "Hopper");
        EXPECT_EQ(all[0].skinID, 4);
        for (std::size_t i = 1; i < all.size(); ++i) {
            EXPECT_FALSE(all[i].isMyPlayer);
            // Skins 15 to 19 are the colour skins, and the flag has to agree with the ID in both
            // directions.
            const bool colorSkin = all[i].skinID >= 15 && all[i].skinID <= 19;
            EXPECT_EQ(all[i].skinIsColor, colorSkin) << all[i].skinID;
            EXPECT_TRUE(all[i].skinID >= 0 && all[i].skinID < 22);
        }
        screens.opponents.clear();
        tournament->PlayMatch();
        tournament->WinTheMatch();
        tournament->PlayMatch();
        tournament->WinTheMatch();
        tournament->PlayMatch();
        ASSERT_EQ(screens.opponents.size(), 3u);
        EXPECT_EQ(screens.opponents[0], "ai1");
        semiOpponents.insert(screens.opponents[1]);
        finalOpponents.insert(screens.opponents[2]);
        // The roster must be given the skin of the finalist whose name the search panel showed;
        // index 0 is the player's own place.
        EXPECT_EQ(roster.opponentSkin, tournament->playersInFinals[1].skinID);
        tournament->WinTheMatch();
        EXPECT_EQ(tournament->tournamentState, TournamentState::Champion);
    }
    // Comparing whole sets proves two things: each possible opponent was drawn at least once, and
    // nobody from another part of the bracket was.
    EXPECT_EQ(semiOpponents, (std::set<std::string>{"ai2", "ai3"}));
    EXPECT_EQ(finalOpponents, (std::set<std::string>{"ai4", "ai5", "ai6", "ai7"}));
}

TEST_F(TournamentManagerTest, CupsWonAreKeptPerTour) {
    tournament->activeTourID = 2;
    tournament->IncreaseWinCount();
    tournament->IncreaseWinCount();
    EXPECT_EQ(PlayerPrefs::GetInt("TourWin2", 0), 2);
    EXPECT_EQ(tournament->tours[2].winCount(), 2);
    EXPECT_EQ(screens.tourItemUpdates, 2);
    // No loaded tour has the ID 7, so the screen isn't told to update and its count stays at 2.
    tournament->activeTourID = 7;
    tournament->IncreaseWinCount();
    EXPECT_EQ(screens.tourItemUpdates, 2);
}

TEST_F(TournamentManagerTest, TheMapOfTheDayRotatesThroughTheTourMaps) {
    TourInfo tour;
    tour.mapIds = {4, 9, 2};
    // The day modulo the number of maps picks the entry, and the result is one less than the
    // stored number. Day 7 of three maps: 7 % 3 = 1, entry 9, result 8.
    for (auto [day, map] : {std::pair{0, 3}, {1, 8}, {2, 1}, {3, 3}, {7, 8}}) {
        TournamentManager::SetTournamentDay(day);
        EXPECT_EQ(tour.GetCurrentActiveMapID(), map) << day;
    }
    // With no maps there is nothing to divide by, so the fixed index 3 comes back whatever the
    // day.
    tour.mapIds.clear();
    EXPECT_EQ(tour.GetCurrentActiveMapID(), 3);
}

TEST_F(TournamentManagerTest, ToursOpenAtTheFirstToursSeason) {
    // One season too early the countdown is hidden and no time is stored, so the first day begins
    // only when the tours open.
    SeasonManager::SetCurrentSeason(tournament->tours[0].openLevel - 1);
    EXPECT_TRUE(tournament->UpdateMapOfTheDay().hidden);
    EXPECT_FALSE(PlayerPrefs::HasKey("nextMapTime"));

    SeasonManager::SetCurrentSeason(tournament->tours[0].openLevel);
    MapOfTheDayCountdown countdown = tournament->UpdateMapOfTheDay();
    EXPECT_FALSE(countdown.hidden);
    // Setting the first time is not a change of map: the day stays 0 and a full 24 hours are
    // counted down.
    EXPECT_FALSE(countdown.changed);
    EXPECT_EQ(countdown.seconds, 86400);
    EXPECT_EQ(PlayerPrefs::GetString("nextMapTime"), "2026-07-02 20:00:00");
    EXPECT_EQ(TournamentManager::TournamentDay(), 0);
}

TEST_F(TournamentManagerTest, AfterThreeDaysAwayTheMapMovesOnOnce) {
    // The change is due on 2 July at 01:00. On 4 July at 20:00 the day moves from 4 to 5 only,
    // however many changes were missed, and the next one is due at 01:00 again, 5 hours away.
    TournamentManager::SetNextMapTime(now.AddHours(5));
    TournamentManager::SetTournamentDay(4);
    now = now.AddDays(3);  // the change was due 2 days and 19 hours ago
    MapOfTheDayCountdown countdown = tournament->UpdateMapOfTheDay();
    EXPECT_TRUE(countdown.changed);
    EXPECT_EQ(TournamentManager::TournamentDay(), 5);
    EXPECT_EQ(countdown.seconds, 5 * 3600);
    EXPECT_LT(TournamentManager::NextMapTime() - now, std::chrono::hours(24));
    // Shown again the same evening: nothing moves.
    now = now.AddHours(1);
    countdown = tournament->UpdateMapOfTheDay();
    EXPECT_FALSE(countdown.changed);
    EXPECT_EQ(TournamentManager::TournamentDay(), 5);
    EXPECT_EQ(countdown.seconds, 4 * 3600);
}

TEST_F(TournamentManagerTest, AnUnreadableNextMapTimeCountsAsNotSet) {
    PlayerPrefs::SetString("nextMapTime", "tomorrow");
    // High enough to have the tours open, so that the update reaches the stored time.
    SeasonManager::SetCurrentSeason(100);
    EXPECT_TRUE(TournamentManager::NextMapTime().IsMinValue());
    // A day other than 0 shows the restart: the unreadable time sets the day back to 0 instead of
    // moving it on to 10.
    TournamentManager::SetTournamentDay(9);
    tournament->UpdateMapOfTheDay();
    EXPECT_EQ(TournamentManager::TournamentDay(), 0);
    EXPECT_EQ(TournamentManager::NextMapTime(), now.AddDays(1));
}

TEST_F(TournamentManagerTest, AiLevelOfAMatchScalesByTheTourFactor) {
    AILevels::Instance().SetCurrentAILevel(30);
    EXPECT_EQ(tournament->GetAiLevel(), 30);  // no factors read yet
    RemoteConfigController::AiHardnessForTournament = "10,x,12";
    tournament->SetAilevelsFromRemoteConfig();
    // Each number is a tenth of a factor. The unreadable piece is dropped and the later ones move
    // up, so 12 becomes the factor of tour 1.
    EXPECT_EQ(*tournament->aiLevelsForTournament, (std::vector<float>{1.0f, 1.2f}));
    struct Case {
        int tour, level, maxValue, expected;
    };
    // Tour 1 gives 30 * 1.2 = 36, and 80 * 1.2 = 96 is held to the maximum of 90. Tours 2 and -1
    // have no factor and keep the level. The last case gives 5 although the maximum is 4.
    for (Case c :
         {Case{1, 30, 90, 36}, Case{2, 30, 90, 30}, Case{-1, 30, 90, 30}, Case{1, 80, 90, 90}, Case{0, 10, 4, 5}}) {
        tournament->activeTourID = c.tour;
        RemoteConfigController::AIMaxValue = c.maxValue;
        AILevels::Instance().SetCurrentAILevel(c.level);
        EXPECT_EQ(tournament->GetAiLevel(), c.expected) << "tour " << c.tour << " level " << c.level;
    }
    RemoteConfigController::AIMaxValue = 90;
    RemoteConfigController::AiHardnessForTournament = "10,11,12,13";
    tournament->SetAilevelsFromRemoteConfig();
    tournament->activeTourID = 3;
    AILevels::Instance().SetCurrentAILevel(30);
    // 30 * 1.3 = 39. As a float 1.3 lies slightly below its decimal value, so a product cut down
    // in double precision would give 38.
    EXPECT_EQ(tournament->GetAiLevel(), 39);
}

TEST_F(TournamentManagerTest, ShowInfoPopupNamesTheTourOpeningAtASeason) {
    const TourInfo& second = tournament->tours[1];
    EXPECT_EQ(tournament->ShowInfoPopup(second.openLevel), second.tourID);
    // Only an exact match counts. This needs tour data in which no tour opens one season after the
    // second.
    EXPECT_EQ(tournament->ShowInfoPopup(second.openLevel + 1), -1);
}

TEST_F(TournamentManagerTest, ASecondTournamentManagerDestroysItself) {
    scene.CreateGameObject("Tournament2")->AddComponent<TournamentManager>();
    // The second manager gets a frame to remove itself, and instance must still point to the one
    // from SetUp.
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(TournamentManager::instance.Get(), tournament);
}

}  // namespace
}  // namespace hopline
