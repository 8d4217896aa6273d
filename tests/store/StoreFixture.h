#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/RemoteConfigController.h"
#include "store/StoreCatalogue.h"
#include "store/StoreManager.h"

namespace hopline::test {

inline std::filesystem::path ShippedData() { return std::filesystem::path(HOPLINE_SOURCE_DIR) / "data"; }

// A scene with the race manager (for the gold) and the store with the shipped catalogue, over a preferences
// store the test chooses (in memory unless it opens a file first).
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        RemoteConfigController::RestoreBuiltInValues();
        Build();
    }
    void TearDown() override {
        scene.reset();
        platform::PlayerPrefs::Use(nullptr);
    }

    // A fresh scene over the current preferences, as a restart of the game builds it.
    void Build() {
        scene.reset();
        scene = std::make_unique<platform::Scene>();
        game = scene->CreateGameObject("Game")->AddComponent<GameManager>();
        platform::GameObject* object = scene->CreateGameObject("Store");
        object->SetActive(false);
        store = object->AddComponent<StoreManager>();
        store->SetCatalogue(Catalogue());
        object->SetActive(true);
    }

    static const StoreCatalogue& Catalogue() {
        static const StoreCatalogue catalogue = *StoreCatalogue::Load(ShippedData() / "store.json");
        return catalogue;
    }

    const StoreItem& Item(StoreItemType type, int id) const {
        const StoreItem* item = store->GetItemWithData(type, id);
        EXPECT_NE(item, nullptr) << ToString(type) << " " << id;
        return *item;
    }

    std::unique_ptr<platform::Scene> scene;
    GameManager* game = nullptr;
    StoreManager* store = nullptr;
};

}  // namespace hopline::test
