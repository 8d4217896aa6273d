#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/RaceManagerServices.h"
#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/FigureStage.h"
#include "progression/PlayerPrefKeys.h"
#include "progression/RemoteConfigController.h"
#include "store/StoreItem.h"
#include "store/StoreItemKeys.h"
#include "store/StoreManager.h"
#include "ui/MainMenuUi.h"
#include "ui/StoreItemScript.h"
#include "ui/StoreModelScript.h"
#include "ui/StoreUi.h"
#include "ui/UiGameTest.h"
#include "ui/UiPress.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;

class StorePanelTest : public UiGameTest {
protected:
    void SetUp() override {
        UiGameTest::SetUp();
        Start(1, 0, remote);
        game().SetGoldCount(kGold);
    }

    static constexpr int kGold = 1000;

    MainMenuUi& menu() { return *ui().mainMenuUi; }
    StoreUi& store() { return *menu().storePanel->GetComponent<StoreUi>(); }
    void OpenStore() {
        Press(menu().openStoreButton.Get());
        ASSERT_TRUE(menu().storePanel->activeInHierarchy());
    }
    // The first tile of the tab the player does not own and can pay for.
    StoreItemScript* Affordable(int tab) {
        for (const auto& tile : store().items[tab])
            if (!StoreManager::IsItemPurchased(*tile->item) && tile->item->price <= kGold) return tile.Get();
        return nullptr;
    }
    StoreItemScript* InUse(int tab) {
        const StoreItemType type = static_cast<StoreItemType>(tab);
        for (const auto& tile : store().items[tab])
            if (tile->item->itemId == StoreManager::Instance->ItemIdInUse(type)) return tile.Get();
        return nullptr;
    }
    static int StoredGold() { return PlayerPrefs::GetInt(PlayerPrefKeys::GoldCount, 0); }
    static std::string Text(std::string_view key) { return MultiLanguageControl::GetText(key); }
    StoreModelScript& preview() { return dynamic_cast<StoreModelScript&>(*StoreManager::Instance->storeModel); }

    // Runs as the remote values are applied, before the store reads them.
    std::function<void()> remote;
};

TEST_F(StorePanelTest, AShirtBoughtWithGoldIsWornAndTheFreeShirtCanBePutBackOn) {
    OpenStore();
    EXPECT_FALSE(menu().mainPanel->activeSelf());
    StoreItemScript* shirt = Affordable(0);
    ASSERT_TRUE(shirt);
    const int id = shirt->item->itemId;
    const int price = shirt->item->price;
    EXPECT_TRUE(shirt->pricePanel->activeSelf());
    EXPECT_EQ(shirt->priceText->text(), std::to_string(price));

    Press(shirt->button.Get());
    ASSERT_TRUE(Shown(store().buyButton.Get()));
    EXPECT_EQ(store().buyButtonPriceText->text(), std::to_string(price));
    Press(store().buyButton.Get());
    EXPECT_EQ(StoredGold(), kGold - price);
    EXPECT_EQ(store().goldText->text(), std::to_string(kGold - price));
    EXPECT_NE(PlayerPrefs::GetString(StoreItemKeys::PurchasedStoreItems(StoreItemType::Tshirt))
                  .find("_" + std::to_string(id) + "_"),
              std::string::npos);
    EXPECT_EQ(StoreManager::Instance->ItemIdInUse(StoreItemType::Tshirt), id);
    EXPECT_FALSE(Shown(store().buyButton.Get()));
    EXPECT_FALSE(shirt->pricePanel->activeSelf());
    EXPECT_EQ(shirt->useText->text(), Text(TextKeys::itemInUse));

    StoreItemScript* free = store().items[0].front().Get();
    Press(free->button.Get());
    EXPECT_EQ(StoreManager::Instance->ItemIdInUse(StoreItemType::Tshirt), free->item->itemId);
    EXPECT_EQ(free->useText->text(), Text(TextKeys::itemInUse));
    EXPECT_EQ(shirt->useText->text(), Text(TextKeys::use));

    Press(store().closeStoreButton.Get());
    EXPECT_FALSE(menu().storePanel->activeSelf());
    EXPECT_TRUE(menu().mainPanel->activeSelf());
    // A press where a tile of the hidden store was reaches the menu (whatever button stands there), not the tile.
    UiPress::Press(shirt->button.Get());
    scene.RunFrames(2);
    EXPECT_EQ(StoreManager::Instance->ItemIdInUse(StoreItemType::Tshirt), free->item->itemId);
    EXPECT_EQ(StoredGold(), kGold - price);
}

TEST_F(StorePanelTest, EachTabShowsItsOwnTilesWithTheirPictures) {
    OpenStore();
    for (int tab : {1, 2, 3, 0}) {
        SCOPED_TRACE(tab);
        Press(store().tabs[tab].Get());
        for (int other = 0; other < StoreUi::TabCount; ++other)
            EXPECT_EQ(store().itemContainers[other]->gameObject()->activeSelf(), other == tab) << other;
        ASSERT_EQ(store().items[tab].size(), StoreManager::Instance->typeDatas[tab].Items.size());
        const StoreItemScript& first = *store().items[tab].front();
        EXPECT_TRUE(UiPress::PixelOf(&first));
        // A shirt shows its cloth, every other item a badge with its name.
        if (tab == 0) {
            ASSERT_TRUE(first.itemTexture->sprite);
            EXPECT_EQ(first.itemTexture->sprite->texture, first.item->tshirtTexture);
        } else {
            EXPECT_TRUE(first.badge->activeSelf());
            EXPECT_EQ(first.badgeText->text(), first.item->name);
        }
    }
}

TEST_F(StorePanelTest, AnItemOutOfReachOffersFreeGoldInPlaceOfTheBuyButton) {
    game().SetGoldCount(0);
    OpenStore();
    StoreItemScript* dear = nullptr;
    for (const auto& tile : store().items[0])
        if (!StoreManager::IsItemPurchased(*tile->item)) dear = tile.Get();
    ASSERT_TRUE(dear);
    StoreManager::Instance->OnItemClicked(*dear->item);
    scene.RunFrames(2);
    EXPECT_FALSE(Shown(store().buyButton.Get()));
    EXPECT_TRUE(Shown(store().coinRewardButtonForNew.Get()));
    EXPECT_EQ(StoredGold(), 0);
}

TEST_F(StorePanelTest, EscapeClosesTheStoreBeforeItAsksToQuit) {
    OpenStore();
    platform::Input::InjectKey(platform::KeyCode::Escape);
    scene.RunFrames(2);
    EXPECT_FALSE(menu().storePanel->activeSelf());
    EXPECT_TRUE(menu().mainPanel->activeSelf());
    EXPECT_FALSE(ui().quitPanel->activeSelf());
}

// The preview shows what the player picks the moment a tile is pressed, bought or not: a shirt on the figure, a
// dance played, a body, a special skin with its own cloth; a new tab stops the dance.
TEST_F(StorePanelTest, ThePreviewFollowsTheSelectionBeforeAnythingIsBought) {
    OpenStore();
    ASSERT_TRUE(dynamic_cast<StoreModelScript*>(StoreManager::Instance->storeModel));
    FigureStage& stage = preview().stage();
    EXPECT_TRUE(stage.gameObject()->activeSelf());
    StoreItemScript* shirt = Affordable(0);
    ASSERT_TRUE(shirt);
    Press(shirt->button.Get());
    EXPECT_EQ(stage.material->mainTexture, shirt->item->tshirtTexture);
    EXPECT_FALSE(StoreManager::IsItemPurchased(*shirt->item));

    // Opening the dances puts on the one in use, as a tap on its tile would.
    Press(store().tabs[1].Get());
    EXPECT_EQ(preview().danceShown(), StoreManager::Instance->AnimationInUse());
    const StoreItem& dance = *store().items[1].back()->item;
    Press(store().items[1].back()->button.Get());
    EXPECT_EQ(preview().danceShown(), dance.animationClipId);

    Press(store().tabs[2].Get());
    EXPECT_EQ(preview().danceShown(), -1);
    const StoreItem& body = *store().items[2].back()->item;
    Press(store().items[2].back()->button.Get());
    EXPECT_EQ(stage.activeCharacterId(), body.characterModelId);

    Press(store().tabs[3].Get());
    // A daily reward not yet won cannot be picked, so the last special the player can pick.
    const auto& specials = store().items[3];
    const auto pickable =
        std::find_if(specials.rbegin(), specials.rend(), [](const auto& tile) { return !tile->item->isDailyReward; });
    ASSERT_NE(pickable, specials.rend());
    const StoreItem& special = *(*pickable)->item;
    // As a player would, scroll down to it first.
    store().itemList->SetVerticalNormalizedPosition(0);
    scene.RunFrames(1);
    Press((*pickable)->button.Get());
    EXPECT_EQ(stage.activeCharacterId(), special.characterModelId);
    EXPECT_EQ(stage.material->mainTexture, special.tshirtTexture);

    // The shirt tab dresses the body in use in the shirt in use again.
    Press(store().tabs[0].Get());
    EXPECT_EQ(stage.material->mainTexture, StoreManager::Instance->TshirtInUse());

    Press(store().closeStoreButton.Get());
    EXPECT_FALSE(stage.gameObject()->activeSelf());
    OpenStore();
    EXPECT_TRUE(stage.gameObject()->activeSelf());
}

// A racer without a window builds no figures and draws no pictures, and every tile keeps the look it was made with.
TEST_F(StorePanelTest, WithoutAWindowTheTilesKeepTheirFirstLook) {
    OpenStore();
    scene.RunFrames(5);
    for (const auto& tiles : store().items)
        for (const auto& tile : tiles) EXPECT_FALSE(tile->HasDrawnPicture()) << tile->item->name;
    EXPECT_FALSE(preview().picture());
    EXPECT_FALSE(preview().stage().activeAnimator());
}

struct ShownUrls : RaceManagerServices::Browser {
    void OpenURL(const std::string& url) override { urls.push_back(url); }
    std::vector<std::string> urls;
};

class StorePromotionTest : public StorePanelTest {
protected:
    StorePromotionTest() {
        remote = [this] {
            promoted = StoreManager::Instance->typeDatas.front().Items.back()->itemId;
            RemoteConfigController::SocialMediaCharacter = R"({"characterID": )" + std::to_string(promoted) +
                                                           R"(, "type": 1, "link": "https://example.org/hopline"})";
        };
    }
    void SetUp() override {
        StorePanelTest::SetUp();
        RaceManagerServices::browser = &browser;
    }
    void TearDown() override {
        RaceManagerServices::browser = nullptr;
        RemoteConfigController::SocialMediaCharacter.clear();
        StorePanelTest::TearDown();
    }

    int promoted = -1;
    ShownUrls browser;
};

// The promoted shirt leads its tab with the network's tag; its button opens the page, and the shirt is the
// player's a moment later without a coin spent.
TEST_F(StorePromotionTest, TheSocialMediaShirtOpensItsPageAndIsGrantedAMomentLater) {
    OpenStore();
    StoreItemScript* tile = nullptr;
    for (const auto& each : store().items[0])
        if (each->item->itemId == promoted) tile = each.Get();
    ASSERT_TRUE(tile);
    EXPECT_EQ(StoreManager::Instance->typeDatas[0].Items.front()->itemId, promoted);
    EXPECT_EQ(tile->priceText->text(), "Twitter");
    EXPECT_TRUE(tile->pricePanel->activeSelf());

    Press(tile->button.Get());
    ASSERT_TRUE(Shown(store().socialMediaBuyButton.Get()));
    EXPECT_FALSE(Shown(store().buyButton.Get()));
    std::string followUs = Text(TextKeys::followUs);
    followUs.replace(followUs.find('*'), 1, "Twitter");
    EXPECT_EQ(store().socialMediaBuyText->text(), followUs);

    Press(store().socialMediaBuyButton.Get());
    EXPECT_EQ(browser.urls, std::vector<std::string>{"https://example.org/hopline"});
    EXPECT_FALSE(Shown(store().socialMediaBuyButton.Get()));
    EXPECT_FALSE(StoreManager::IsItemPurchased(*tile->item));
    scene.RunFrames(70);
    EXPECT_TRUE(StoreManager::IsItemPurchased(*tile->item));
    EXPECT_EQ(StoreManager::Instance->ItemIdInUse(StoreItemType::Tshirt), promoted);
    EXPECT_EQ(StoredGold(), kGold);
    EXPECT_EQ(tile->useText->text(), Text(TextKeys::itemInUse));
    EXPECT_FALSE(tile->pricePanel->activeSelf());
}

}  // namespace
}  // namespace hopline
