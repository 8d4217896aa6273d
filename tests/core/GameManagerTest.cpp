/*
 * GameManager is driven through whole steps of a game, with small flat courses in place of the
 * real ones: building a course, counting down, reading remote values, choosing a map, and starting
 * bonus and record races. The tests set remote and stored values first, call a GameManager method
 * and then read its fields, the events it raised and the lines it logged. Begin builds the racers,
 * and most tests call it before they use the game. Map ids in remote lists count from 1, while
 * course indexes count from 0.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "RaceFixture.h"
#include "core/RaceManagerServices.h"
#include "course/Level.h"
#include "course/LevelFinish.h"
#include "course/Trampoline.h"
#include "course/TriggerInfo.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Time.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "progression/Values.h"
#include "support/LogCapture.h"

namespace hopline {
namespace {

using test::Course;
using test::FlatCourse;
using Remote = RemoteConfigController;

class GameManagerTest : public test::RaceFixture {};

TEST_F(GameManagerTest, CreateLevelBuildsTheCourseAndDestroysThePreviousCopy) {
    // The second course has its own start and faces left, so the racers' place and direction tell
    // which course they were set up for.
    game->levels = {Course(FlatCourse("First")), Course(FlatCourse("Second", "", "[5, 1, 0]", "[-1, 0, 0]"))};
    Begin(3);
    // Three racers exist and two take part; the third must still be placed at the start.
    game->activePlayerCount = 2;
    std::vector<Level*> created;
    GameManager::LevelCreatedEvent.Subscribe([&](Level* level) { created.push_back(level); });

    game->CreateLevel(0, true);
    Level* first = game->currentLevel.Get();
    ASSERT_NE(first, nullptr);
    scene->RunFrame(Frame);
    game->CreateLevel(3, true);  // 3 modulo two courses: the second one
    // The count of levels below is taken after a frame has run, by which time the previous copy
    // must be gone.
    scene->RunFrame(Frame);

    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0], first);
    EXPECT_EQ(created[1], game->currentLevel.Get());
    EXPECT_FALSE(game->currentLevel.Get() == first);
    auto levels = scene->FindObjectsOfType<Level>(true);
    ASSERT_EQ(levels.size(), 1u) << "the previous copy is gone";
    EXPECT_EQ(levels.front()->gameObject()->name(), "Level Second");
    // Every racer, taking part or not, waits at the start facing the course's way.
    for (Controller* racer : game->players) {
        EXPECT_LT(glm::distance(racer->transform()->position(), glm::vec3(5, 1, 0)), 0.01f);
        EXPECT_EQ(racer->GetMoveDirection(), glm::vec3(-1, 0, 0));
    }
    EXPECT_TRUE(game->players[1]->PlayerIsActive());
    EXPECT_FALSE(game->players[2]->PlayerIsActive());
}

TEST_F(GameManagerTest, ACourseCopyCarriesItsElementsFinishAndVolumes) {
    // One part of each sort is added to the flat course, with values that can be recognised again
    // in the built objects, such as the jump power of 17.
    game->levels = {Course(FlatCourse("Parts", R"(,
        "elements": [{"type": "Trampoline", "position": [8, 0.3, 0], "size": [2, 0.6, 6], "jumpPower": 17,
                      "jumpDirection": [0, 1, 0]}],
        "rootMotion": [{"position": [12, 1, 0], "size": [0.3, 2, 6]}],
        "aiTriggers": [{"position": [6, 1, 0], "size": [1, 2, 6], "info": {"isDoubleJump": true}}])"))};
    Begin();
    game->CreateLevel(0, true);
    platform::GameObject* root = game->currentLevel->gameObject();

    auto* trampoline = root->GetComponentInChildren<Trampoline>();
    ASSERT_NE(trampoline, nullptr);
    EXPECT_EQ(trampoline->jumpPower, 17);
    EXPECT_EQ(trampoline->gameObject()->layer(), platform::Layers::Default);
    auto* finish = root->GetComponentInChildren<LevelFinish>();
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->IsTeleportFinish());
    // The teleport target and the finish position are not in the text above; they come from
    // FlatCourse, and change with it.
    EXPECT_EQ(finish->GetTeleportPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(game->currentLevel->finishPosition, glm::vec3(20, 3, 0));
    auto* hint = root->GetComponentInChildren<TriggerInfo>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isDoubleJump);
    EXPECT_EQ(hint->gameObject()->layer(), platform::Layers::AITrigger);
    // The markers stand two levels below the course's root, inside holder objects, so the search
    // goes through the children of each child.
    bool marker = false;
    for (platform::Transform* holder : root->transform()->children())
        for (platform::Transform* child : holder->children()) marker |= child->gameObject()->CompareTag("RootMotion");
    EXPECT_TRUE(marker);
}

TEST_F(GameManagerTest, TheCountdownTakesThreeAndAHalfSecondsAndStartsTheRaceOnce) {
    game->levels = {Course(FlatCourse("Count"))};
    Begin(1);
    game->activePlayerCount = 1;
    std::vector<float> startedAt;
    GameManager::GameStartedEvent.Subscribe([&](Level* level) {
        EXPECT_EQ(level, game->currentLevel.Get());
        startedAt.push_back(platform::Time::time());
    });
    // Set by hand, so that its clearing at the go signal can be seen.
    game->levelComplated = true;

    const float begin = platform::Time::time();
    game->StartGame(0, false);
    RunSeconds(1.0f);
    // Started again before the go signal: the count begins afresh and the race still starts once.
    const float restart = platform::Time::time();
    // If the first count went on, it would start a race about 2.5 s after this second call, which
    // the lower bound of 3.5 s below rules out, and the list would hold two starts.
    game->StartGame(0, false);
    RunSeconds(5.0f);

    ASSERT_EQ(startedAt.size(), 1u);
    // The small allowance covers rounding in the float clock; the two frames in the next check
    // cover a start that falls between steps.
    EXPECT_GE(startedAt[0] - restart, 3.5f - 1e-4f);
    EXPECT_LT(startedAt[0] - restart, 3.5f + 2 * Frame);
    EXPECT_GT(restart - begin, 0.9f);
    EXPECT_FALSE(game->levelComplated) << "cleared at the go signal";
    EXPECT_TRUE(game->players[0]->IsPlayerAlive());
}

TEST_F(GameManagerTest, InitGameReadsTheRemoteListsAndSkipsMapsBeyondTheCourses) {
    game->levels = {Course(FlatCourse("A")), Course(FlatCourse("B")), Course(FlatCourse("C"))};
    Begin();
    Remote::ClassicModeOn = false;
    Remote::BattleRoyalePlayerCount = 5;
    Remote::MapIDList = "1,2,40";
    // With three courses, ids 1 and 2 are kept as they stand and 40 is dropped with a message.
    Remote::ValueTaken = true;
    Remote::levelWinPoints = "";
    // Maps 3 and 2 are listed out of order and map 1 is left out, so the counts below must be
    // found by map id and not by position.
    Remote::levelInfoJson = R"({"levelInfos": [{"mapID": 3, "playerCount": 5}, {"mapID": 2, "playerCount": 3}]})";
    test::LogCapture skipped;
    game->LoadingFinished();
    EXPECT_EQ(skipped.Count({"map id limit exceeded: 40"}), 1) << "a course author must see the skipped map";
    EXPECT_EQ(game->gameMode, GameMode::battleRoyale);
    EXPECT_EQ(game->defaultGameMode, GameMode::battleRoyale);
    EXPECT_EQ(game->activePlayerCount, 5);
    EXPECT_EQ(game->lapCount, 3);
    EXPECT_EQ(game->mapList, (std::vector<int>{1, 2}));
    EXPECT_EQ(game->levelWinPoints, (std::vector<int>{1, 2, 10000})) << "an empty list falls back to the built-in one";
    // The fallback is written back into the remote value too, so later readers of the text see the
    // same list as the game.
    EXPECT_EQ(Remote::levelWinPoints, "1,2,10000");
    EXPECT_EQ(game->GetPlayerCountOnBattleRoyale(3), 5);
    EXPECT_EQ(game->GetPlayerCountOnBattleRoyale(2), 3);
    EXPECT_EQ(game->GetPlayerCountOnBattleRoyale(1), 5) << "a map not listed takes the remote count";

    test::LogCapture log;
    // The text is broken on purpose. Reading it must also drop the infos taken from the good text
    // before it.
    Remote::levelInfoJson = "{levelInfos";
    game->InitGame();
    EXPECT_FALSE(game->lpi.has_value());
    EXPECT_EQ(log.Count({"json failed: {levelInfos"}), 1);
    EXPECT_EQ(game->GetPlayerCountOnBattleRoyale(3), 5);

    // A count past int's range fails the text rather than wrapping into a made-up count.
    Remote::levelInfoJson = R"({"levelInfos": [{"mapID": 3, "playerCount": 4294967301}]})";
    // 4294967301 is 2^32 + 5, so cut down to 32 bits it would read as a believable count of 5.
    game->InitGame();
    EXPECT_FALSE(game->lpi.has_value());
}

// A remote text never set is empty: no value, so nothing to warn about. A text that is there and broken is warned
// about and read as nothing.
TEST_F(GameManagerTest, AnEmptyRemoteJsonTextIsNoValueAndOnlyABrokenOneIsWarnedAbout) {
    game->levels = {Course(FlatCourse("A"))};
    Begin();
    Remote::levelInfoJson = "";
    Remote::TourInfos = "";
    test::LogCapture quiet;
    game->InitGame();
    EXPECT_FALSE(game->lpi.has_value());
    // The whole log is compared with an empty list, so a warning of any kind fails here, not just
    // one about these two texts.
    EXPECT_EQ(quiet.lines, std::vector<std::string>{});

    // Both texts are broken at once, and each must give its own warning: a failure in the first
    // may not keep the second from being read.
    Remote::levelInfoJson = "[";
    Remote::TourInfos = "{tourInfos";
    test::LogCapture broken;
    game->InitGame();
    EXPECT_FALSE(game->lpi.has_value());
    EXPECT_EQ(broken.Count({"json failed: ["}), 1);
    EXPECT_EQ(broken.Count({"tour info cannot be parsed: {tourInfos"}), 1);
}

TEST_F(GameManagerTest, ARacerCountIsKeptTo1To64AndToTheRacersThatExist) {
    game->levels = {Course(FlatCourse("A"))};
    Begin(3);
    Remote::BattleRoyalePlayerCount = 4;
    test::LogCapture log;
    // 0 and 65 lie just outside the range 1 to 64, and 100000 far outside. Each must fall back to
    // the remote count of 4, although the scene has just three racers: the cut to the scene comes
    // later, in CreateLevel.
    for (const char* count : {"0", "65", "100000"}) {
        Remote::levelInfoJson = std::string(R"({"levelInfos": [{"mapID": 1, "playerCount": )") + count + "}]}";
        game->InitGame();
        EXPECT_EQ(game->GetPlayerCountOnBattleRoyale(1), 4) << count;
    }
    EXPECT_EQ(log.Count({"player count of map 1 is out of range 1..64: 100000; using BR_PlayerCount 4"}), 1);

    // Only three racers exist: the race is theirs, so its end is decided among three.
    for (int asked : {12, 0}) {
        // A count of 12 is cut to the three racers there are, and 0 is raised to 1.
        game->activePlayerCount = asked;
        game->CreateLevel(0, false);
        EXPECT_EQ(game->activePlayerCount, asked == 0 ? 1 : 3);
        EXPECT_EQ(game->GetActivePlayerOnGame(), game->activePlayerCount);
    }
    EXPECT_EQ(log.Count({"12 racers asked for, the scene has 3; racing 3"}), 1);
}

// `completed` holds course indexes from 0, each after an underscore, `mapList` holds ids from 1,
// and `expected` is an index again.
struct MapChoice {
    std::string completed;
    std::vector<int> mapList;
    int expected;
};

TEST_F(GameManagerTest, ChooseMapIDTakesTheFirstMapWithoutACompletedSeason) {
    Begin();
    // Fifteen courses are needed for id 15, which is index 14, to exist.
    game->levels.assign(15, Course(FlatCourse("Any")));
    // With "_0_1" completed, ids 1 and 2 are passed over and id 15 gives index 14. With "_1" and
    // the list {2, 1}, id 2 is passed over and id 1 gives index 0: the list's order decides, not
    // the size of the id.
    const MapChoice cases[] = {
        {"", {1, 2, 15, 10}, 0},
        {"_0", {1, 2, 15, 10}, 1},
        {"_0_1", {1, 2, 15, 10}, 14},
        {"_1", {2, 1}, 0},
    };
    for (const MapChoice& c : cases) {
        Values::SetCompletedMapIDs(c.completed);
        game->mapList = c.mapList;
        game->ChooseMapID();
        EXPECT_EQ(game->currentMapIndex, c.expected) << c.completed;
        // The choice is also stored as the map a bonus race will replay.
        EXPECT_EQ(GameManager::LastBonusLevelID(), c.expected);
    }
    // With every map completed the first one of the list is never drawn again.
    Values::SetCompletedMapIDs("_0_1_14_9");
    game->mapList = {1, 2, 15, 10};
    // The draw is random, so it is repeated. If index 0 were one of four equal chances, 50 draws
    // would miss it less than once in a million runs.
    for (int i = 0; i < 50; ++i) {
        game->ChooseMapID();
        EXPECT_NE(game->currentMapIndex, 0);
    }
    // A bonus race replays the map of the last normal race.
    game->isBonusMode = true;
    // 7 is not in the map list, so it can only have come from the stored value.
    GameManager::SetLastBonusLevelID(7);
    game->ChooseMapID();
    EXPECT_EQ(game->currentMapIndex, 7);
}

TEST_F(GameManagerTest, WithRandomMapsTheVeryFirstRaceIsOnTheFirstMap) {
    Begin();
    game->levels.assign(10, Course(FlatCourse("Any")));
    Remote::RandomMap = true;
    game->ChooseMapID();
    EXPECT_EQ(game->currentMapIndex, 0);
    // With games already played the first map is no longer forced. It may still be drawn, so the
    // loop asks for one other map among 30 draws and checks that each stays within the ten
    // courses.
    Values::SetGameCount(3);
    bool elsewhere = false;
    for (int i = 0; i < 30; ++i) {
        game->ChooseMapID();
        EXPECT_GE(game->currentMapIndex, 0);
        EXPECT_LT(game->currentMapIndex, 10);
        elsewhere |= game->currentMapIndex != 0;
    }
    EXPECT_TRUE(elsewhere);
}

TEST_F(GameManagerTest, GoldStartsAt200AndOnlyAChangeIsStoredAndAnnounced) {
    Begin();
    EXPECT_EQ(game->GoldCount(), 200);
    std::vector<int> announced;
    GameManager::GoldCountChanged.Subscribe([&](int gold) { announced.push_back(gold); });
    // 200 is the value given when nothing is stored. Setting it again must raise no event and
    // write no key.
    game->SetGoldCount(200);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("PlayerGoldCount"));
    // Adds 500, so the one announcement and the stored value are both 700.
    game->AddGoldForSettings();
    EXPECT_EQ(announced, (std::vector<int>{700}));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("PlayerGoldCount", 0), 700);
}

TEST_F(GameManagerTest, ABonusRaceIsOneRacerOnTheLastMapWithItsOwnLapCount) {
    game->levels.assign(10, Course(FlatCourse("Any")));
    Begin(2);
    // Season 3 at stage 0, together with the last played bonus of 0 set in the loop, is the state
    // in which StartSearching has to choose a bonus race.
    SeasonManager::SetCurrentSeason(3);
    SeasonManager::SetCurrentStage(0);
    GameManager::SetLastBonusLevelID(7);
    struct Case {
        int remoteLaps;
        int laps;
    };
    // A remote lap count of 0 or below gives the bonus race's own 2 laps, and a positive one is
    // taken as it is.
    for (const Case& c : {Case{0, 2}, Case{-1, 2}, Case{4, 4}}) {
        Remote::LapCountOnBonus = c.remoteLaps;
        // StartSearching leaves 2 here, as the last check shows, so each case sets it back to
        // start from the same state.
        GameManager::SetLastPlayedBonusLevelID(0);
        game->StartSearching();
        EXPECT_TRUE(game->IsInBonusMode());
        EXPECT_EQ(game->currentMapIndex, 7);
        EXPECT_EQ(game->activePlayerCount, 1);
        EXPECT_EQ(game->gameMode, GameMode::fixedLap);
        EXPECT_EQ(game->lapCount, c.laps) << c.remoteLaps;
        EXPECT_EQ(GameManager::LastPlayedBonusLevelID(), 2);
    }
}

TEST_F(GameManagerTest, ARecordAttemptAfterATournamentMatchIsARecordAttempt) {
    game->levels = {Course(FlatCourse("A")), Course(FlatCourse("B"))};
    Begin(2);
    // Stands for the flag a tournament match leaves behind, which the record attempt has to clear.
    game->isTournamentGame = true;
    // The argument is a course index from 0, so 1 means course B.
    game->StartGameToWorldRecord(1);
    scene->RunFrame(Frame);
    EXPECT_TRUE(game->IsInRecordMode());
    EXPECT_FALSE(game->isTournamentGame);
    EXPECT_EQ(game->activePlayerCount, 1);
    EXPECT_EQ(game->lapCount, 3);
    EXPECT_EQ(game->currentLevel->gameObject()->name(), "Level B");
}

// Stands in for the notification service and counts the calls, whatever their texts and delay.
class NotificationLog : public RaceManagerServices::Notifications {
public:
    void SendNotification(const std::string&, const std::string&, double) override { ++sent; }
    int sent = 0;
};

TEST_F(GameManagerTest, PausingSchedulesTheDailyRewardNoticeOnlyWhenTheDailyLoginIsOn) {
    Begin();
    NotificationLog notices;
    // The service pointer is static and points at a local object, so it is set back to null at the
    // end of the test.
    RaceManagerServices::notifications = &notices;
    Remote::DailyLoginOn = false;
    scene->SetApplicationPaused(true);
    // The game is resumed before the second part, so that the next pause is a real change of
    // state.
    scene->SetApplicationPaused(false);
    EXPECT_EQ(notices.sent, 0);
    Remote::DailyLoginOn = true;
    scene->SetApplicationPaused(true);
    EXPECT_EQ(notices.sent, 1);
    RaceManagerServices::notifications = nullptr;
}

TEST_F(GameManagerTest, WithoutACourseNoRaceStartsAndTheGameGoesOn) {
    Begin(1);
    int started = 0;
    GameManager::GameStartedEvent.Subscribe([&](Level*) { ++started; });
    test::LogCapture log;
    game->StartGame(0, false);
    // Five seconds outlast the 3.5 s countdown, so a race that was going to start would have done
    // so.
    RunSeconds(5);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(game->currentLevel.Get(), nullptr);
    EXPECT_EQ(log.Count({"no course to build"}), 1);
}

}  // namespace
}  // namespace hopline
