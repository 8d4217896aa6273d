/*
 * Drives the store through its public calls and checks the gold, the stored preferences, the
 * buttons and the preview that result. A click selects an item and puts it on if it is owned;
 * buying then acts on that selection. Ownership and the items in use live in PlayerPrefs, so tests
 * set up a state by writing the keys directly and simulate a restart by rebuilding the scene over
 * the same preferences. Remote values, adverts and the gold event are static, shared beyond a
 * single store object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StoreFixture.h"
#include "core/FinishServices.h"
#include "platform/prefs/PlayerPrefs.h"
#include "presentation/BasicRoutineHandler.h"
#include "progression/PlayerPrefKeys.h"
#include "progression/RemoteConfigController.h"
#include "store/StoreItemKeys.h"
#include "store/StorePreview.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;
using Remote = RemoteConfigController;
using Type = StoreItemType;

class StoreManagerTest : public test::StoreFixture {
protected:
    // Taps a shirt, then the buy button.
    void Buy(Type type, int id) {
        // The click has to come first, because BuyButtonClicked takes no argument and buys
        // whatever is selected.
        store->OnItemClicked(Item(type, id));
        store->BuyButtonClicked();
    }
    // The raw stored list, with each id wrapped in underscores. It is empty until something is
    // recorded; free and default items count as owned without being in it.
    std::string Owned(Type type) const { return PlayerPrefs::GetString(StoreItemKeys::PurchasedStoreItems(type)); }
};

// Has to be a shirt that costs gold and is not the default, or the tests below would find it owned
// from the start.
constexpr int kShirt = 12;

TEST_F(StoreManagerTest, AFreshInstallOwnsTheFreeAndDefaultItemsAndUsesEachTabsDefault) {
    for (const ItemTypeData& tab : store->typeDatas) {
        ASSERT_FALSE(tab.Items.empty());
        EXPECT_TRUE(tab.Items.front()->defaultItem) << "the default item leads its tab";
        EXPECT_EQ(store->ItemIdInUse(tab.type), tab.DefaultItemId);
        // Nothing has been stored yet, so ownership here follows from the price and the default
        // flag alone.
        for (const auto& item : tab.Items)
            EXPECT_EQ(StoreManager::IsItemPurchased(*item), item->price == 0 || item->defaultItem)
                << ToString(tab.type) << " " << item->itemId;
    }
    EXPECT_EQ(store->CharacterInUse(), 0);
    EXPECT_EQ(store->TshirtInUse(), Item(Type::Tshirt, 0).tshirtTexture);
    EXPECT_EQ(store->AnimationInUse(), 0);
    EXPECT_EQ(store->GetActiveSkinID(), 0);
}

TEST_F(StoreManagerTest, ATabListsOwnedItemsByPriceThenTheRestByPrice) {
    // Two ids side by side, 27 and 5, each with its own pair of underscores. They are stored out
    // of order, so the sorting cannot simply echo the list.
    PlayerPrefs::SetString(StoreItemKeys::PurchasedStoreItems(Type::Tshirt), "_27__5_");
    // The tabs were sorted when the scene was built, before this purchase list was written, so
    // they must be set up again.
    store->InitializeStore();
    const auto& items = store->typeDatas.front().Items;
    EXPECT_EQ(items[0]->itemId, 0);
    // Starts at 1 for the default shirt in front; shirts 5 and 27 bring it to 3.
    std::size_t owned = 1;
    while (owned < items.size() && StoreManager::IsItemPurchased(*items[owned])) ++owned;
    EXPECT_EQ(owned, 3u);
    // Starts at 2 because the default leads whatever its price. With owned at 3, this compares
    // entries 1 and 2, skips 2 against 3, where the unowned group begins and the price may drop,
    // and goes on with 3 against 4.
    for (std::size_t i = 2; i < items.size(); ++i)
        if (i != owned) {
            EXPECT_LE(items[i - 1]->price, items[i]->price) << "at " << i;
        }
}

TEST_F(StoreManagerTest, BuyingTakesThePriceRecordsTheIdAndPutsTheShirtOn) {
    const int price = Item(Type::Tshirt, kShirt).price;
    // The extra 40 shows that exactly the price is taken, not the whole balance.
    game->SetGoldCount(price + 40);
    // Marks a special skin as worn, so that buying the shirt has one to end; -1 afterwards means
    // no special item is in use.
    PlayerPrefs::SetInt(StoreItemKeys::StoreItemInUse(Type::Special), 1000);
    Buy(Type::Tshirt, kShirt);
    EXPECT_EQ(game->GoldCount(), 40);
    EXPECT_TRUE(Owned(Type::Tshirt).ends_with("_12_"));
    EXPECT_EQ(store->ItemIdInUse(Type::Tshirt), kShirt);
    EXPECT_EQ(store->ItemIdInUse(Type::Special), -1) << "a shirt ends the special skin";
    EXPECT_EQ(store->TshirtInUse(), Item(Type::Tshirt, kShirt).tshirtTexture);
    EXPECT_FALSE(store->buttons.buyButton.shown);
}

TEST_F(StoreManagerTest, TooLittleGoldBuysNothingAndOffersFreeGoldInsteadOfTheBuyButton) {
    const int price = Item(Type::Tshirt, kShirt).price;
    // One coin short is the tightest case in which the purchase must be refused.
    game->SetGoldCount(price - 1);
    store->OnItemClicked(Item(Type::Tshirt, kShirt));
    EXPECT_FALSE(store->buttons.buyButton.shown);
    EXPECT_FALSE(store->buttons.buyButton.interactable);
    EXPECT_TRUE(store->buttons.coinRewardButtonForNew.shown);
    EXPECT_FALSE(store->buttons.coinRewardButton.shown);
    EXPECT_EQ(store->buttons.buyButtonPriceText, std::to_string(price));

    store->BuyButtonClicked();
    // Calls the purchase directly as well, so the balance check is proved to hold without the
    // button in the way.
    store->PurchaseItem(Item(Type::Tshirt, kShirt));
    EXPECT_EQ(game->GoldCount(), price - 1);
    EXPECT_EQ(Owned(Type::Tshirt), "");
    EXPECT_EQ(store->ItemIdInUse(Type::Tshirt), 0);
}

TEST_F(StoreManagerTest, OwnershipUseAndGoldSurviveARestart) {
    test::TempDirectory folder;
    PlayerPrefs::Open(folder / "prefs.db");
    // SetUp built its scene over the in-memory preferences; this one has to be built over the
    // file.
    Build();
    game->SetGoldCount(5000);
    Buy(Type::Tshirt, kShirt);
    Buy(Type::Character, 2);
    const int gold = game->GoldCount();

    // The scene goes first, while its preferences are still open, and only then is the store
    // closed and reopened. What the new scene knows can then come only from the file.
    scene.reset();
    PlayerPrefs::Use(nullptr);
    PlayerPrefs::Open(folder / "prefs.db");
    Build();
    EXPECT_EQ(game->GoldCount(), gold);
    EXPECT_TRUE(StoreManager::IsItemPurchased(Type::Tshirt, kShirt));
    EXPECT_TRUE(StoreManager::IsItemPurchased(Type::Character, 2));
    EXPECT_EQ(store->TshirtInUse(), Item(Type::Tshirt, kShirt).tshirtTexture);
    EXPECT_EQ(store->CharacterInUse(), Item(Type::Character, 2).characterModelId);
}

TEST_F(StoreManagerTest, OwningElevenDoesNotOwnOne) {
    // "_11_" contains the digit 1 but not "_1_"; the underscores on both sides keep one id from
    // matching inside another.
    PlayerPrefs::SetString(StoreItemKeys::PurchasedStoreItems(Type::Tshirt), "_11_");
    EXPECT_TRUE(StoreManager::IsItemPurchased(Type::Tshirt, 11));
    EXPECT_FALSE(StoreManager::IsItemPurchased(Type::Tshirt, 1));
}

TEST_F(StoreManagerTest, ADailyRewardUnlocksOnceAndASpecialSkinOverridesCharacterAndShirtUntilAShirtIsWorn) {
    store->OpenCharacterID(1017);
    // The repeated unlock must leave the list at "_1017_", not "_1017__1017_".
    store->OpenCharacterID(1017);
    EXPECT_EQ(Owned(Type::Special), "_1017_");
    EXPECT_EQ(store->ItemIdInUse(Type::Special), 0) << "unlocking does not put it on";

    const StoreItem& special = Item(Type::Special, 1017);
    // The skin is already unlocked, so a click is enough to put it on without the buy button.
    store->OnItemClicked(special);
    EXPECT_EQ(store->CharacterInUse(), special.characterModelId);
    EXPECT_EQ(store->TshirtInUse(), special.tshirtTexture);
    EXPECT_EQ(store->GetActiveSkinID(), 1017);
    EXPECT_EQ(store->GetAvatarIcon(1017), &special);

    // No character can be chosen under a special skin.
    store->OnItemClicked(Item(Type::Character, 0));
    EXPECT_EQ(store->SelectedStoreItem(), &special);
    EXPECT_EQ(store->CharacterInUse(), special.characterModelId);

    // Wearing a shirt sets the special item to -1, so both the shirt and the character go back to
    // the ordinary choices.
    store->OnItemClicked(Item(Type::Tshirt, 0));
    EXPECT_EQ(store->ItemIdInUse(Type::Special), -1);
    EXPECT_EQ(store->TshirtInUse(), Item(Type::Tshirt, 0).tshirtTexture);
    EXPECT_EQ(store->CharacterInUse(), 0);
}

TEST_F(StoreManagerTest, AStoredIdTheCatalogueNoLongerHasFallsBackToTheTabsDefaultWithAWarning) {
    test::LogCapture log;
    // Written straight to the preferences, as an older save could hold them; the store looks the
    // ids up when asked, with no rebuild needed.
    PlayerPrefs::SetInt(StoreItemKeys::StoreItemInUse(Type::Tshirt), 99);
    PlayerPrefs::SetInt(StoreItemKeys::StoreItemInUse(Type::Character), 42);
    PlayerPrefs::SetInt(StoreItemKeys::StoreItemInUse(Type::Animation), 77);
    EXPECT_EQ(store->TshirtInUse(), Item(Type::Tshirt, 0).tshirtTexture);
    EXPECT_EQ(store->CharacterInUse(), 0);
    EXPECT_EQ(store->AnimationInUse(), 0);
    EXPECT_EQ(log.Count({"Tshirt", "99"}), 1);
    EXPECT_EQ(log.Count({"Character", "42"}), 1);
    EXPECT_EQ(log.Count({"Animation", "77"}), 1);

    // A lost special id must not hide the shirt: the lookup moves on to the shirt tab, where 99 in
    // turn falls back to shirt 0.
    PlayerPrefs::SetInt(StoreItemKeys::StoreItemInUse(Type::Special), 1999);
    EXPECT_EQ(store->TshirtInUse(), Item(Type::Tshirt, 0).tshirtTexture) << "a vanished skin is no skin";
    EXPECT_EQ(log.Count({"1999"}), 1);
    EXPECT_EQ(store->GetAvatarIcon(1999), &Item(Type::Special, 0));
    // The fallback is applied on reading and not written back, so the stored 99 is still there.
    // The 0 is only what GetInt returns for an absent key.
    EXPECT_EQ(PlayerPrefs::GetInt(StoreItemKeys::StoreItemInUse(Type::Tshirt), 0), 99) << "nothing stored is lost";
}

TEST_F(StoreManagerTest, TheOpenStoreFollowsTheGoldCountWithExactlyOneHandler) {
    // The event is static and may already have handlers, so the test compares with this count
    // instead of with zero.
    const std::size_t before = GameManager::GoldCountChanged.HandlerCount();
    for (int i = 0; i < 3; ++i) {
        store->SetPanelActive(true);
        // Opening an open panel must not subscribe again, or closing it once would leave a handler
        // behind.
        store->SetPanelActive(true);
        EXPECT_EQ(GameManager::GoldCountChanged.HandlerCount(), before + 1);
        store->SetPanelActive(false);
        EXPECT_EQ(GameManager::GoldCountChanged.HandlerCount(), before);
    }
    const int price = Item(Type::Tshirt, kShirt).price;
    game->SetGoldCount(0);
    store->SetPanelActive(true);
    store->OnItemClicked(Item(Type::Tshirt, kShirt));
    EXPECT_FALSE(store->buttons.buyButton.interactable);
    // No click follows: the button can change only because the open store hears of the new
    // balance.
    game->SetGoldCount(price);
    EXPECT_TRUE(store->buttons.buyButton.interactable) << "the buttons follow the balance";
    EXPECT_TRUE(store->buttons.buyButton.shown);
}

// An advert service that completes at once. Its callbacks run inside the show call, so the reward
// is paid before the button handler returns and no frames need to run.
class PayingAdverts : public FinishServices::Adverts {
public:
    void showRewarded(std::function<void()> rewardAction) override { rewardAction(); }
    void showInterstitial(std::function<void()> closeCallback) override { closeCallback(); }
    bool interstitialAvailable() const override { return false; }
    bool isRewardedReady() const override { return true; }
    platform::Event<>& RewardedReadyEvent() override { return rewardedReady; }
    platform::Event<> rewardedReady;
};

TEST_F(StoreManagerTest, AFreeGoldVideoPaysTheRemoteAmountAndNothingHappensWithoutAdverts) {
    game->SetGoldCount(10);
    // No advert service is set yet, so the click must leave the 10 gold alone.
    store->CoinRewardButtonClicked();
    EXPECT_EQ(game->GoldCount(), 10);
    PayingAdverts adverts;
    FinishServices::adverts = &adverts;
    Remote::FreeGoldCount = 250;
    store->CoinRewardButtonClicked();
    store->CoinRewardButtonForNewClicked();
    // The two buttons pay 250 each: 10 + 250 + 250 = 510.
    EXPECT_EQ(game->GoldCount(), 510);
    // The static pointer refers to a local object, so it is cleared before that object goes out of
    // scope.
    FinishServices::adverts = nullptr;
}

TEST_F(StoreManagerTest, APromotedShirtLeadsItsTabAndIsGrantedForTheVisit) {
    // The id selects a shirt, and type 2 is read as Facebook below.
    Remote::SocialMediaCharacter = R"({"characterID": 8, "type": 2, "link": "https://example.org/hopline"})";
    store->SetupSocialMediaCharacter();
    const StoreItem& promoted = Item(Type::Tshirt, 8);
    EXPECT_EQ(store->typeDatas.front().Items.front().get(), &promoted);
    EXPECT_TRUE(promoted.isSocialMedia);
    ASSERT_TRUE(store->Promotion());
    EXPECT_EQ(store->Promotion()->type, SocialMediaType::Facebook);

    // With no gold, the shirt can only come from the promotion and not from a purchase.
    game->SetGoldCount(0);
    store->OnItemClicked(promoted);
    EXPECT_TRUE(store->buttons.socialMediaBuyButton.shown);
    EXPECT_FALSE(store->buttons.buyButton.shown);
    scene->CreateGameObject("Routines")->AddComponent<BasicRoutineHandler>();
    store->SocialMediaBuyButtonClicked();
    EXPECT_FALSE(store->buttons.socialMediaBuyButton.shown);
    // The delay is bracketed: 30 frames of 1/60 s are 0.5 s, too soon, and 40 more make about 1.17
    // s, by which time the shirt must be owned and worn.
    for (int frame = 0; frame < 30; ++frame) scene->RunFrame(1.0f / 60);
    EXPECT_FALSE(StoreManager::IsItemPurchased(promoted)) << "the shirt comes a moment after the page opens";
    for (int frame = 0; frame < 40; ++frame) scene->RunFrame(1.0f / 60);
    EXPECT_TRUE(StoreManager::IsItemPurchased(promoted));
    EXPECT_EQ(store->ItemIdInUse(Type::Tshirt), 8);
    EXPECT_EQ(game->GoldCount(), 0);
}

// What the preview was last asked to show.
class PreviewProbe : public StorePreview {
public:
    void SetActiveCharacter(int charId) override { character = charId; }
    void SetCharacterTexture(std::shared_ptr<platform::Texture> texture) override { shirt = std::move(texture); }
    void PlayAnimation(int id) override { dance = id; }
    // Records -1, which no dance uses, so a stopped preview differs from one playing dance 0.
    void StopAnimation() override { dance = -1; }
    void SetShown(bool value) override { shown = value; }
    // Starts at -2, a value the test never expects, so a call that was not made cannot pass for 0
    // or -1.
    int character = -2;
    std::shared_ptr<platform::Texture> shirt;
    int dance = -2;
    bool shown = false;
};

TEST_F(StoreManagerTest, ThePreviewShowsTheRacerAsATabSeesIt) {
    PreviewProbe preview;
    // The store keeps a plain pointer to this local probe, so it is detached at the end of the
    // test, before the probe is destroyed.
    store->storeModel = &preview;
    game->SetGoldCount(10000);
    Buy(Type::Character, 2);
    // Unlocks the skin without gold; the click below puts it on.
    store->OpenCharacterID(1018);
    const StoreItem& special = Item(Type::Special, 1018);
    store->OnItemClicked(special);

    // The shirt tab dresses the chosen character in the chosen shirt, as if no special skin were worn.
    store->SelectTab(0);
    EXPECT_EQ(preview.character, 2);
    EXPECT_EQ(preview.shirt, Item(Type::Tshirt, 0).tshirtTexture);
    EXPECT_EQ(preview.dance, -1);
    // Unlike the shirt tab, the dance tab shows the racer with the special skin on.
    store->SelectTab(1);
    EXPECT_EQ(preview.character, special.characterModelId);
    EXPECT_EQ(preview.shirt, special.tshirtTexture);
    EXPECT_EQ(preview.dance, 0) << "the dance in use is selected, and plays";
    store->OnItemClicked(Item(Type::Animation, 3));
    EXPECT_EQ(preview.dance, Item(Type::Animation, 3).animationClipId);

    store->SetPanelActive(true);
    EXPECT_TRUE(preview.shown);
    EXPECT_EQ(store->buttons.coinRewardText, std::to_string(Remote::FreeGoldCount));
    store->SetPanelActive(false);
    EXPECT_FALSE(preview.shown);
    store->storeModel = nullptr;
}

TEST_F(StoreManagerTest, NoPromotionForAnOwnedShirtAndAMalformedValueIsLoggedAndIgnored) {
    // Shirt 8 is already owned, so an otherwise well-formed promotion for it has nothing to offer.
    PlayerPrefs::SetString(StoreItemKeys::PurchasedStoreItems(Type::Tshirt), "_8_");
    Remote::SocialMediaCharacter = R"({"characterID": 8, "type": 0, "link": "https://example.org"})";
    store->SetupSocialMediaCharacter();
    EXPECT_FALSE(store->Promotion());

    test::LogCapture log;
    // Three ways to be malformed: an id given as text, a type of 9, and text that is not JSON at
    // all. Each must log one error, which gives the 3 counted below.
    for (const char* value : {R"({"characterID": "8"})", R"({"characterID": 3, "type": 9})", "{not json"}) {
        Remote::SocialMediaCharacter = value;
        store->SetupSocialMediaCharacter();
        EXPECT_FALSE(store->Promotion()) << value;
    }
    EXPECT_EQ(log.Count({"error: "}), 3);
}

}  // namespace
}  // namespace hopline
