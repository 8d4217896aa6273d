#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/GameManager.h"
#include "course/CourseDefinition.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/RemoteConfigSource.h"
#include "progression/RemoteConfigController.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;

// The game's start-up with a remote source: the service as the app installs it, the holder, the race manager
// with three courses, the fetch handled before loading finishes.
class RemoteValuesDecideTheRaceTest : public ::testing::Test {
protected:
    // The service borrows a table of the store, so the store stays until the next test's SetUp replaces it.
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        std::ofstream(dir / "rc.json") << R"({"ClassicModeOn": 1, "MapIDList": "3,1,2"})";
    }

    std::string Source() const { return "file://" + (dir / "rc.json").string(); }

    void StartGame(const std::optional<std::string>& commandLine, const std::optional<std::filesystem::path>& dataDir,
                   const std::optional<std::filesystem::path>& ownAnswer = std::nullopt) {
        RemoteConfigController::InstallService(scene, commandLine, dataDir, ownAnswer);
        auto* holder = scene.CreateGameObject("RemoteConfig")->AddComponent<RemoteConfigController>();
        game = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        for (int i = 0; i < 3; ++i) game->levels.push_back(std::make_shared<CourseDefinition>());
        scene.RunFrame(1.0f / 60.0f);
        for (int i = 0; i < 5000 && holder->IsFetchPending(); ++i) {
            scene.RunFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(holder->IsFetchPending());
        game->LoadingFinished();
        GameManager::StartSearchingEvent.Subscribe([] {});
        game->StartSearching();
    }

    void ExpectAFixedLapRaceOfFourOnMapIndexTwo() {
        EXPECT_TRUE(RemoteConfigController::ValueTaken);
        EXPECT_EQ(game->gameMode, GameMode::fixedLap);
        EXPECT_EQ(game->mapList, (std::vector<int>{3, 1, 2}));
        EXPECT_EQ(game->activePlayerCount, 4);
        EXPECT_EQ(game->currentMapIndex, 2);
    }

    test::TempDirectory dir;
    platform::Scene scene;
    GameManager* game = nullptr;
};

TEST_F(RemoteValuesDecideTheRaceTest, FromTheCommandLineSource) {
    StartGame(Source(), std::nullopt);
    ExpectAFixedLapRaceOfFourOnMapIndexTwo();
}

TEST_F(RemoteValuesDecideTheRaceTest, FromTheSettingInTheDataDirectory) {
    std::ofstream(dir / platform::RemoteConfigSource::kSettingFile) << Source() << "\n";
    StartGame(std::nullopt, dir.Path());
    ExpectAFixedLapRaceOfFourOnMapIndexTwo();
}

TEST_F(RemoteValuesDecideTheRaceTest, WithoutASourceTheRegisteredDefaultsMakeABattleRoyale) {
    StartGame(std::nullopt, dir.Path());
    EXPECT_FALSE(RemoteConfigController::ValueTaken);
    EXPECT_EQ(game->gameMode, GameMode::battleRoyale);
    EXPECT_EQ(game->activePlayerCount, 4);
    // "1,2,15,..." keeps the map numbers that name one of the three courses.
    EXPECT_EQ(game->mapList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game->currentMapIndex, 0);
}

const std::filesystem::path kOwnAnswer =
    std::filesystem::path(HOPLINE_SOURCE_DIR) / "data" / RemoteConfigController::kShippedAnswerFile;

// A desktop player has no live service: the game's own answer is fetched instead, through the same checks, and
// turns on what a live service turns on. It names every key the game registers and nothing else.
TEST_F(RemoteValuesDecideTheRaceTest, WithoutASourceTheGamesOwnAnswerTurnsOnTournamentsAndTheDailyBonus) {
    test::LogCapture log;
    StartGame(std::nullopt, dir.Path(), kOwnAnswer);
    EXPECT_TRUE(RemoteConfigController::ValueTaken);
    EXPECT_TRUE(RemoteConfigController::TournamentOn);
    EXPECT_TRUE(RemoteConfigController::DailyLoginOn);
    EXPECT_EQ(game->gameMode, GameMode::battleRoyale);
    EXPECT_EQ(log.Count({"Remote value"}), 0) << "a value of the game's own answer was refused";

    std::vector<std::string> named;
    std::ifstream file(kOwnAnswer);
    const nlohmann::json answer = nlohmann::json::parse(file);
    for (const auto& [key, value] : answer.items()) named.push_back(key);
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, scene.GetSystem<platform::RemoteConfigService>()->Keys());
}

TEST_F(RemoteValuesDecideTheRaceTest, AGivenSourceWinsOverTheGamesOwnAnswer) {
    StartGame(Source(), std::nullopt, kOwnAnswer);
    ExpectAFixedLapRaceOfFourOnMapIndexTwo();
    EXPECT_FALSE(RemoteConfigController::TournamentOn);
}

TEST_F(RemoteValuesDecideTheRaceTest, ABrokenOwnAnswerWarnsAndLeavesTheRegisteredDefaults) {
    std::ofstream(dir / "own.json") << R"({"TournamentOn": 1, "DailyLoginOn")";
    test::LogCapture log;
    StartGame(std::nullopt, dir.Path(), dir / "own.json");
    EXPECT_FALSE(log.lines.empty());
    EXPECT_FALSE(RemoteConfigController::ValueTaken);
    EXPECT_FALSE(RemoteConfigController::TournamentOn);
    EXPECT_FALSE(RemoteConfigController::DailyLoginOn);
    EXPECT_EQ(game->gameMode, GameMode::battleRoyale);
}

}  // namespace
}  // namespace hopline
