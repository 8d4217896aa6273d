/*
 * Drives the game's race scene frame by frame to check that purchases, names, shirts and themes
 * reach the racers. SetUp builds the scene once and runs a frame; each StartRace then chooses and
 * starts a fixed-lap race on map 0 and runs one more frame before anything is read. Purchases go
 * through the store as a player makes them, and are checked on the racer after the following
 * StartRace. The same Controller objects serve one race after the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/ChosenRace.h"
#include "app/RaceScene.h"
#include "core/GameManager.h"
#include "course/CourseLooks.h"
#include "movement/Controller.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "progression/RemoteConfigController.h"
#include "store/StoreManager.h"

namespace hopline {
namespace {

constexpr int kRacers = 5;

// The game's race scene with its store, roster and themes, racing without a window.
class DressedRaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences, remote values and the random state are shared by the whole process, so they
        // are reset before the scene is built. The fixed seed makes the random choices repeat from
        // run to run.
        platform::PlayerPrefs::OpenInMemory();
        RemoteConfigController::RestoreBuiltInValues();
        platform::Random::InitState(4);
        scene = std::make_unique<platform::Scene>();
        RaceSceneSettings settings;
        settings.dataFolder = std::filesystem::path(HOPLINE_SOURCE_DIR) / "data";
        settings.racerCount = kRacers;
        settings.drawnFigures = false;
        race = BuildRaceScene(*scene, settings);
        scene->RunFrame(1.0f / 60);
    }
    void TearDown() override {
        // The scene goes first, so that nothing in it outlives the preferences it was built with.
        scene.reset();
        platform::PlayerPrefs::Use(nullptr);
    }

    void StartRace() {
        ChosenRace::Choose(*race.game, GameMode::fixedLap, 0);
        ChosenRace::Start(*race.game, kRacers);
        scene->RunFrame(1.0f / 60);
    }
    void BuyAndUse(StoreItemType type, int id) {
        StoreManager& store = *StoreManager::Instance;
        // The buy button takes no argument and acts on the item clicked before it, so the two
        // calls must keep this order. The type and id must name an item the store has, because the
        // result is dereferenced.
        store.OnItemClicked(*store.GetItemWithData(type, id));
        store.BuyButtonClicked();
    }

    std::unique_ptr<platform::Scene> scene;
    RaceScene race;
};

TEST_F(DressedRaceTest, WhatThePlayerBuysIsWornInTheNextRace) {
    StartRace();
    Controller& player = *race.racers.front();
    StoreManager& store = *StoreManager::Instance;
    EXPECT_EQ(player.playerMaterial->mainTexture, store.GetItemWithData(StoreItemType::Tshirt, 0)->tshirtTexture);

    race.game->SetGoldCount(10000);
    BuyAndUse(StoreItemType::Tshirt, 12);
    BuyAndUse(StoreItemType::Character, 3);
    BuyAndUse(StoreItemType::Animation, 4);
    StartRace();
    EXPECT_EQ(player.playerMaterial->mainTexture, store.GetItemWithData(StoreItemType::Tshirt, 12)->tshirtTexture);
    EXPECT_EQ(player.GetActiveCharacterId(), 3);
    EXPECT_EQ(store.AnimationInUse(), 4);

    // One special item replaces both the shirt and the figure bought above: the two expected
    // values now come from its own data instead of shirt 12 and figure 3.
    BuyAndUse(StoreItemType::Special, 1000);
    StartRace();
    const StoreItem& robot = *store.GetItemWithData(StoreItemType::Special, 1000);
    EXPECT_EQ(player.playerMaterial->mainTexture, robot.tshirtTexture);
    EXPECT_EQ(player.GetActiveCharacterId(), robot.characterModelId) << "a special racer has its own figure";
}

TEST_F(DressedRaceTest, OpponentsAreNamedAndDressedApartAndEachRaceHasANewTheme) {
    // The ground material is fetched once and its colour is copied after each start, so a new
    // theme has to recolour this same material for the change to show.
    auto ground = CourseLooks::Surface(SurfaceLook::Ground);
    std::vector<platform::Color> grounds;
    for (int i = 0; i < 2; ++i) {
        StartRace();
        grounds.push_back(ground->color);
        // Sets swallow duplicates, so five entries mean five different ones. Shirts are compared
        // by texture pointer, not by their pixels: two racers with the same texture object would
        // leave only four.
        std::set<std::string> names;
        std::set<std::shared_ptr<platform::Texture>> shirts;
        for (Controller* racer : race.racers) {
            names.insert(racer->GetPlayerName());
            shirts.insert(racer->playerMaterial->mainTexture);
            if (racer->isAIPlayer) {
                EXPECT_EQ(racer->GetPlayerName().find("Opponent"), std::string::npos);
            }
        }
        EXPECT_EQ(names.size(), static_cast<std::size_t>(kRacers));
        EXPECT_EQ(shirts.size(), static_cast<std::size_t>(kRacers))
            << "no opponent shares a shirt, not even the player's";
    }
    EXPECT_NE(grounds[0], grounds[1]);
}

}  // namespace
}  // namespace hopline
