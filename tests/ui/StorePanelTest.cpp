#include <gtest/gtest.h>

#include <string>

#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/PlayerPrefKeys.h"
#include "store/StoreItem.h"
#include "store/StoreItemKeys.h"
#include "store/StoreManager.h"
#include "ui/MainMenuUi.h"
#include "ui/StoreItemScript.h"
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
        Start();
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
    // A press where a tile of the hidden store was reaches the menu, not the store.
    UiPress::Press(shirt->button.Get());
    scene.RunFrames(2);
    EXPECT_FALSE(menu().storePanel->activeSelf());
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

}  // namespace
}  // namespace hopline
