#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "movement/RacerFactory.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "store/StoreItem.h"
#include "support/LogCapture.h"
#include "ui/ItemIcons.h"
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

}  // namespace
}  // namespace hopline
