#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "movement/RacerFactory.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/TournamentPlayer.h"
#include "store/StoreCatalogue.h"
#include "store/StoreItem.h"
#include "store/StoreManager.h"
#include "support/LogCapture.h"
#include "ui/AvatarPictures.h"
#include "ui/ItemIcons.h"
#include "ui/StoreItemScript.h"
#include "ui/StoreModelScript.h"

namespace hopline {
namespace {

std::shared_ptr<const platform::AnimatorController> RacerAnimator() {
    return RacerFactory::LoadAnimator(std::filesystem::path(HOPLINE_SOURCE_DIR) / "data" / "animators" / "racer.json");
}

StoreItem Item(StoreItemType type, int id, std::shared_ptr<platform::Texture> shirt = nullptr, int dance = 0) {
    StoreItem item;
    item.itemType = type;
    item.itemId = id;
    item.name = "item " + std::to_string(id);
    item.tshirtTexture = std::move(shirt);
    item.animationClipId = dance;
    return item;
}

// The pictures are drawn with GL off-screen; a machine without it skips them.
class StorePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DisplayOptions options;
        options.kind = platform::DisplayKind::Offscreen;
        options.width = 64;
        options.height = 64;
        display = platform::Display::Create(options).display;
        if (!display) GTEST_SKIP() << "no off-screen GL here";
        scene = std::make_unique<platform::Scene>();
        scene->AddSystem<platform::Renderer>(*scene, *display);
    }

    ItemIcons& Icons() {
        auto* icons = scene->CreateGameObject("Icons")->AddComponent<ItemIcons>();
        icons->modelAnimator = RacerAnimator();
        return *icons;
    }

    std::unique_ptr<platform::Display> display;
    std::unique_ptr<platform::Scene> scene;
};

// Each item's picture is drawn from the item: two shirts, two dances, two bodies give different pictures, and an
// item asked for again gets the picture it already has.
TEST_F(StorePicturesTest, AnItemsPictureShowsThatItem) {
    ItemIcons& icons = Icons();
    const auto red = platform::Texture::Solid(platform::Color32(230, 40, 40));
    const auto blue = platform::Texture::Solid(platform::Color32(40, 80, 230));
    struct Pair {
        StoreItem a, b;
    };
    StoreItem robot = Item(StoreItemType::Special, 1000, red);
    robot.characterModelId = 4;
    StoreItem kai = Item(StoreItemType::Character, 2);
    kai.characterModelId = 2;
    const Pair pairs[] = {
        {Item(StoreItemType::Tshirt, 1, red), Item(StoreItemType::Tshirt, 2, blue)},
        {Item(StoreItemType::Animation, 1, nullptr, 0), Item(StoreItemType::Animation, 2, nullptr, 3)},
        {kai, robot},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.a.name + " / " + pair.b.name);
        const auto a = icons.PictureOf(pair.a);
        const auto b = icons.PictureOf(pair.b);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->width(), ItemIcons::PictureSize);
        EXPECT_NE(a->pixels(), b->pixels());
        EXPECT_EQ(icons.PictureOf(pair.a), a);
    }
}

// The preview draws its turning stage into the panel's picture every frame: the racer is there, and turns.
TEST_F(StorePicturesTest, ThePreviewTurnsFromFrameToFrame) {
    platform::GameObject* panel = scene->CreateGameObject("Preview");
    auto* rect = panel->AddComponent<platform::RectTransform>();
    rect->SetSize({400, 300});
    auto* image = panel->AddComponent<platform::Image>();
    auto* preview = panel->AddComponent<StoreModelScript>();
    preview->previewImage = image;
    preview->modelAnimator = RacerAnimator();
    preview->SetActiveCharacter(0);
    preview->SetCharacterTexture(platform::Texture::Solid(platform::Color32(230, 40, 40)));
    scene->RunFrames(1);
    ASSERT_TRUE(preview->picture());
    const std::vector<std::uint8_t> first = preview->picture()->pixels();
    scene->RunFrames(30);
    EXPECT_NE(preview->picture()->pixels(), first);
    EXPECT_TRUE(image->sprite);
}

// Without GL the pictures give way quietly: no picture, no warning, no second try.
TEST(StorePicturesWithoutGlTest, NoPictureAndNoWarning) {
    platform::Scene scene;
    test::LogCapture log;
    auto* icons = scene.CreateGameObject("Icons")->AddComponent<ItemIcons>();
    icons->modelAnimator = RacerAnimator();
    EXPECT_FALSE(icons->PictureOf(Item(StoreItemType::Tshirt, 1, platform::Texture::Solid(platform::Color(1)))));
    EXPECT_FALSE(icons->PictureOf(Item(StoreItemType::Tshirt, 2, platform::Texture::Solid(platform::Color(1)))));
    scene.RunFrames(3);
    EXPECT_TRUE(log.lines.empty());
}

// The store with the shipped catalogue, over preferences in memory.
StoreManager* AddStore(platform::Scene& scene) {
    platform::PlayerPrefs::OpenInMemory();
    static const StoreCatalogue catalogue =
        *StoreCatalogue::Load(std::filesystem::path(HOPLINE_SOURCE_DIR) / "data" / "store.json");
    platform::GameObject* object = scene.CreateGameObject("Store");
    object->SetActive(false);
    auto* store = object->AddComponent<StoreManager>();
    store->SetCatalogue(catalogue);
    object->SetActive(true);
    return store;
}

const std::vector<std::uint8_t>& Pixels(const std::shared_ptr<platform::Sprite>& sprite) {
    return sprite->texture->pixels();
}

class AvatarPicturesTest : public StorePicturesTest {
protected:
    void SetUp() override {
        StorePicturesTest::SetUp();
        if (IsSkipped()) return;
        store = AddStore(*scene);
        Icons();
    }
    void TearDown() override { platform::PlayerPrefs::Use(nullptr); }

    const StoreItem& ItemOf(StoreItemType type, int id) const { return *store->GetItemWithData(type, id); }

    StoreManager* store = nullptr;
};

// Two opponents in different skins get different portraits, and the player's portrait is the look in use: after
// a change of shirt and character it is the new look, whatever skin the bracket noted at the cup's start.
TEST_F(AvatarPicturesTest, APortraitIsThatRacersLook) {
    EXPECT_NE(Pixels(AvatarPictures::OfSkin(3)), Pixels(AvatarPictures::OfSkin(7)));
    EXPECT_NE(Pixels(AvatarPictures::OfSkin(1000)), Pixels(AvatarPictures::OfSkin(0))) << "a special racer";
    EXPECT_EQ(AvatarPictures::OfSkin(3)->texture->width(), ItemIcons::PictureSize);

    TournamentPlayer me(true);
    me.skinID = store->GetActiveSkinID();
    const std::vector<std::uint8_t> before = Pixels(AvatarPictures::Of(me));
    store->UseItem(ItemOf(StoreItemType::Tshirt, 12));
    const std::vector<std::uint8_t> newShirt = Pixels(AvatarPictures::Of(me));
    EXPECT_NE(newShirt, before);
    EXPECT_EQ(newShirt, Pixels(AvatarPictures::OfSkin(12))) << "the first character in shirt 12";
    store->UseItem(ItemOf(StoreItemType::Character, 2));
    EXPECT_NE(Pixels(AvatarPictures::OfPlayer()), newShirt);
}

// While the store shows, the own-racer special's tile is drawn anew once the player puts on another shirt.
TEST_F(AvatarPicturesTest, TheOwnRacerTileFollowsAChangeOfShirt) {
    ItemIcons& icons = *ItemIcons::instance;
    platform::GameObject* object = scene->CreateGameObject("Own Racer Tile", icons.transform());
    auto* tile = object->AddComponent<StoreItemScript>();
    tile->button = object->AddComponent<platform::Button>();
    tile->itemTexture = scene->CreateGameObject("Picture", object->transform())->AddComponent<platform::Image>();
    tile->badge = scene->CreateGameObject("Badge", object->transform());
    for (const auto& item : store->typeDatas[3].Items)
        if (item->itemId == 0) tile->item = item;
    ASSERT_TRUE(tile->item);
    scene->RunFrames(1);
    ASSERT_TRUE(tile->HasDrawnPicture());
    const auto before = tile->itemTexture->sprite->texture;
    store->UseItem(ItemOf(StoreItemType::Tshirt, 12));
    scene->RunFrames(1);
    EXPECT_NE(tile->itemTexture->sprite->texture, before);
    EXPECT_EQ(tile->itemTexture->sprite->texture, icons.PictureOf(*tile->item));
}

// The store's own-racer special shows the player as the player looks without a special skin; the other items
// show themselves on a new player's figure.
TEST(StorePicturesWithoutGlTest, TheOwnRacerItemShowsThePlayersLook) {
    platform::Scene scene;
    StoreManager* store = AddStore(scene);
    const StoreItem& shirt = *store->GetItemWithData(StoreItemType::Tshirt, 12);
    const StoreItem& character = *store->GetItemWithData(StoreItemType::Character, 2);
    const StoreItem& robot = *store->GetItemWithData(StoreItemType::Special, 1000);
    store->UseItem(shirt);
    store->UseItem(character);
    store->UseItem(robot);
    const ItemIcons::Look own = ItemIcons::LookOf(*store->GetItemWithData(StoreItemType::Special, 0));
    EXPECT_EQ(own.characterId, character.characterModelId);
    EXPECT_EQ(own.shirt, shirt.tshirtTexture);
    const ItemIcons::Look robots = ItemIcons::LookOf(robot);
    EXPECT_EQ(robots.characterId, robot.characterModelId);
    EXPECT_EQ(robots.shirt, robot.tshirtTexture);
    const ItemIcons::Look shirts = ItemIcons::LookOf(shirt);
    EXPECT_EQ(shirts.characterId, 0) << "a shirt is shown on the first character";
    platform::PlayerPrefs::Use(nullptr);
}

// Without GL every racer keeps its round badge, the same one for the same skin, and nothing is logged.
TEST(StorePicturesWithoutGlTest, AvatarsFallBackToBadges) {
    platform::Scene scene;
    AddStore(scene);
    scene.CreateGameObject("Icons")->AddComponent<ItemIcons>()->modelAnimator = RacerAnimator();
    test::LogCapture log;
    const auto badge = AvatarPictures::OfSkin(3);
    ASSERT_TRUE(badge);
    EXPECT_EQ(AvatarPictures::OfSkin(3), badge);
    EXPECT_NE(AvatarPictures::OfSkin(4), badge);
    EXPECT_NE(badge->texture->width(), ItemIcons::PictureSize);
    EXPECT_TRUE(AvatarPictures::OfPlayer());
    EXPECT_TRUE(log.lines.empty());
    platform::PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace hopline
