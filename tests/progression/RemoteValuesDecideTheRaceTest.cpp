#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "core/GameManager.h"
#include "course/CourseDefinition.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/RemoteConfigSource.h"
#include "progression/RemoteConfigController.h"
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

    void StartGame(const std::optional<std::string>& commandLine, const std::optional<std::filesystem::path>& dataDir) {
        RemoteConfigController::InstallService(scene, commandLine, dataDir);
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

}  // namespace
}  // namespace hopline
