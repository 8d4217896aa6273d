/*
 * Runs the store: it holds the tabs, keeps ownership and the items in use in the preferences, and
 * works out what the buttons show. SetCatalogue must fill the tabs before InitializeStore can open
 * one. A click runs through OnItemClicked and SelectItem, a purchase through PurchaseItem and
 * GrantItem, and both finish in UpdateBuyButton. That method reads the selected item and the two
 * flags lastItemIsInUse and lastBuyButtonStatus, so they have to be up to date before it is
 * called. The racers and the progression code reach the store through pointers set in Awake and
 * cleared in OnDestroy.
 */
#include "store/StoreManager.h"

#include <algorithm>

#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "core/RaceManagerServices.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "presentation/BasicRoutineHandler.h"
#include "progression/PlayerPrefKeys.h"
#include "progression/RemoteConfigController.h"
#include "store/StoreCatalogue.h"
#include "store/StoreItemKeys.h"
#include "store/StorePreview.h"
#include "store/StoreServices.h"

namespace hopline {
namespace {

using platform::Log;
using platform::PlayerPrefs;
using Remote = RemoteConfigController;

// Has to match the place of the Special tab in the catalogue.
constexpr int kSpecialTab = 3;
// The social-media shirt is granted a moment after the page opens, once the player has had a look.
constexpr float kSocialMediaGrantSeconds = 1;

// Without a game manager the balance counts as 0, so anything with a price is out of reach.
int Gold() { return GameManager::Instance ? GameManager::Instance->GoldCount() : 0; }

// The underscores on both sides keep ids apart: owning 3 and 17 is saved as "_3__17_", and a
// search for "_1_" finds nothing in it.
std::string Token(int id) { return "_" + std::to_string(id) + "_"; }

// The stored -1 that means no skin and a default special id below 1000 both fail this test.
bool IsSpecialSkinId(int id) { return id >= StoreCatalogue::FirstSpecialSkinId; }

}  // namespace

void StoreManager::SetCatalogue(const StoreCatalogue& catalogue) {
    typeDatas.clear();
    for (std::size_t i = 0; i < catalogue.tabs.size(); ++i) {
        ItemTypeData tab;
        tab.type = static_cast<StoreItemType>(i);
        // Copies the pointers, not the items: sorting a tab leaves the catalogue's order alone,
        // but a change to an item's field is seen through both.
        tab.Items = catalogue.tabs[i];
        tab.Initialize();
        typeDatas.push_back(std::move(tab));
    }
}

void StoreManager::Awake() {
    // A second store removes itself before it registers anything, so the first one stays in
    // charge.
    if (Instance && Instance.Get() != this) return scene()->Destroy(gameObject());
    Instance = this;
    RacerServices::store = this;
    ProgressionServices::store = this;
}

void StoreManager::OnDestroy() {
    // A duplicate is destroyed as well, and must not clear the pointers that belong to the live
    // store.
    if (Instance.Get() != this) return;
    // Ends the subscription to gold changes if the panel was open, so the event does not call a
    // destroyed store.
    SetPanelActive(false);
    Instance = nullptr;
    RacerServices::store = nullptr;
    ProgressionServices::store = nullptr;
}

// ---- Ownership and use ----

bool StoreManager::IsItemPurchased(const StoreItem& item) {
    return item.price == 0 || item.defaultItem || IsItemPurchased(item.itemType, item.itemId);
}

// Looks only at the saved tokens; free and default items count as owned through the overload that
// takes the whole item.
bool StoreManager::IsItemPurchased(StoreItemType type, int id) {
    return PlayerPrefs::GetString(StoreItemKeys::PurchasedStoreItems(type)).find(Token(id)) != std::string::npos;
}

int StoreManager::ItemIdInUse(StoreItemType itemType) const {
    const ItemTypeData* tab = Tab(itemType);
    return PlayerPrefs::GetInt(StoreItemKeys::StoreItemInUse(itemType), tab ? tab->DefaultItemId : 0);
}

void StoreManager::UseItem(const StoreItem& item) {
    PlayerPrefs::SetInt(StoreItemKeys::StoreItemInUse(item.itemType), item.itemId);
    // Putting on a shirt ends a special skin.
    if (item.itemType == StoreItemType::Tshirt)
        PlayerPrefs::SetInt(StoreItemKeys::StoreItemInUse(StoreItemType::Special), -1);
}

// The pointer is borrowed from the tab's shared pointer, so it should not be kept across a new
// SetCatalogue.
const StoreItem* StoreManager::GetItemWithData(StoreItemType itemType, int itemId) const {
    return Find(itemType, itemId).get();
}

int StoreManager::CharacterInUse() const {
    // SpecialSkinInUse has just confirmed that the item exists, so the pointer can be followed
    // without a null check.
    if (SpecialSkinInUse()) return InUse(StoreItemType::Special)->characterModelId;
    const StoreItem* character = InUse(StoreItemType::Character);
    return character ? character->characterModelId : 0;
}

std::shared_ptr<platform::Texture> StoreManager::TshirtInUse() const {
    const StoreItem* shirt = InUse(SpecialSkinInUse() ? StoreItemType::Special : StoreItemType::Tshirt);
    return shirt ? shirt->tshirtTexture : nullptr;
}

int StoreManager::AnimationInUse() const {
    const StoreItem* dance = InUse(StoreItemType::Animation);
    return dance ? dance->animationClipId : 0;
}

// One number covers both kinds of skin: from 1000 up it is a special item, below that a shirt.
// GetAvatarIcon splits it again by the same limit.
int StoreManager::GetActiveSkinID() const {
    if (SpecialSkinInUse()) return ItemIdInUse(StoreItemType::Special);
    const StoreItem* shirt = InUse(StoreItemType::Tshirt);
    return shirt ? shirt->itemId : 0;
}

int StoreManager::FirstItemTypeCount() const {
    return typeDatas.empty() ? 0 : static_cast<int>(typeDatas.front().Items.size());
}

const StoreItem* StoreManager::GetAvatarIcon(int skinID) const {
    const StoreItemType type = IsSpecialSkinId(skinID) ? StoreItemType::Special : StoreItemType::Tshirt;
    if (const StoreItem* item = GetItemWithData(type, skinID)) return item;
    const ItemTypeData* tab = Tab(type);
    Log::Warning("skin {} is not in the store; the default {} item stands in for its portrait", skinID, ToString(type));
    return tab ? GetItemWithData(type, tab->DefaultItemId) : nullptr;
}

// Adds the token only if it is absent, so repeated calls do not grow the saved text. It unlocks
// the item without putting it on.
void StoreManager::OpenCharacterID(int id) {
    const std::string key = StoreItemKeys::PurchasedStoreItems(StoreItemType::Special);
    const std::string owned = PlayerPrefs::GetString(key);
    Log::Info("purchasedItemIds: " + owned);
    if (owned.find(Token(id)) == std::string::npos) PlayerPrefs::SetString(key, owned + Token(id));
}

const ItemTypeData* StoreManager::Tab(StoreItemType type) const {
    auto it =
        std::find_if(typeDatas.begin(), typeDatas.end(), [type](const ItemTypeData& t) { return t.type == type; });
    return it == typeDatas.end() ? nullptr : &*it;
}

std::shared_ptr<StoreItem> StoreManager::Find(StoreItemType type, int id) const {
    const ItemTypeData* tab = Tab(type);
    if (!tab) return nullptr;
    auto it = std::find_if(tab->Items.begin(), tab->Items.end(), [id](const auto& item) { return item->itemId == id; });
    return it == tab->Items.end() ? nullptr : *it;
}

// Falls back to the tab's default when the stored id is unknown and leaves the preference as it
// is. The result is null only when the tab or its default item is absent.
const StoreItem* StoreManager::InUse(StoreItemType type) const {
    const int id = ItemIdInUse(type);
    if (const StoreItem* item = GetItemWithData(type, id)) return item;
    const ItemTypeData* tab = Tab(type);
    if (!tab) return nullptr;
    Log::Warning("the {} item {} in use is not in the store; the default item {} is used", ToString(type), id,
                 tab->DefaultItemId);
    return GetItemWithData(type, tab->DefaultItemId);
}

// A stored special id the catalogue no longer has is no skin at all, so the player's own shirt and character show.
bool StoreManager::SpecialSkinInUse() const {
    const int id = ItemIdInUse(StoreItemType::Special);
    if (!IsSpecialSkinId(id)) return false;
    if (GetItemWithData(StoreItemType::Special, id)) return true;
    Log::Warning("the special item {} in use is not in the store; the racer wears its own shirt", id);
    return false;
}

// ---- The store screen ----

void StoreManager::InitializeStore() {
    // Sorted again because purchases made since the last call belong in the owned group. This also
    // undoes the front place of a promoted shirt, so SetupSocialMediaCharacter has to run
    // afterwards for that place to last.
    for (ItemTypeData& tab : typeDatas) tab.Initialize();
    SelectTab(0);
    if (!SpecialSkinInUse()) return;
    _selectedStoreItem = Find(StoreItemType::Special, ItemIdInUse(StoreItemType::Special));
    SelectTab(kSpecialTab);
}

void StoreManager::SelectTab(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= static_cast<int>(typeDatas.size()))
        return Log::Warning("the store has no tab {}", tabIndex);
    // Comes before the preselection, whose click then dresses the model on top of this preview.
    ShowPreviewOf(tabIndex);
    if (storeModel) storeModel->StopAnimation();
    const ItemTypeData& tab = typeDatas[static_cast<std::size_t>(tabIndex)];
    int preselect = ItemIdInUse(tab.type);
    const bool skin = SpecialSkinInUse();
    // Preselecting goes through OnItemClicked, which puts on an owned item. With a special skin
    // worn, opening the shirt tab would take the skin off, so -1 is used, which matches no shirt.
    if ((tab.type == StoreItemType::Tshirt && skin) || (tab.type == StoreItemType::Special && !skin)) preselect = -1;
    // ItemSelected is raised inside this loop, so its handlers must not replace or reorder the
    // tab's items.
    for (const auto& item : tab.Items)
        if (item->itemId == preselect) OnItemClicked(*item);
    for (const ItemTypeData& each : typeDatas) ItemViewsChanged.Invoke(each.type);
    TabSelected.Invoke(tabIndex);
}

// The shirt tab dresses the plain character in its shirt; the other tabs show the racer as it runs.
void StoreManager::ShowPreviewOf(int tabIndex) {
    if (!storeModel) return;
    if (tabIndex == 0) {
        const StoreItem* shirt = InUse(StoreItemType::Tshirt);
        storeModel->SetActiveCharacter(ItemIdInUse(StoreItemType::Character));
        storeModel->SetCharacterTexture(shirt ? shirt->tshirtTexture : nullptr);
    } else {
        storeModel->SetActiveCharacter(CharacterInUse());
        storeModel->SetCharacterTexture(TshirtInUse());
    }
}

void StoreManager::OnItemClicked(const StoreItem& item) {
    // Refused before any flag or selection changes, because the special skin brings its own model
    // and would hide the choice.
    if (item.itemType == StoreItemType::Character && SpecialSkinInUse()) {
        Log::Info("you cannot change character when use special character");
        return;
    }
    const bool owned = IsItemPurchased(item);
    if (owned) UseItem(item);
    buttons.buyButton.shown = !owned;
    // Both flags are set before SelectItem, which ends in UpdateBuyButton and reads them there.
    lastItemIsInUse = owned;
    lastBuyButtonStatus = !owned;
    SelectItem(item);
}

void StoreManager::SelectItem(const StoreItem& item) {
    if (storeModel) {
        switch (item.itemType) {
            case StoreItemType::Animation:
                storeModel->PlayAnimation(item.animationClipId);
                break;
            case StoreItemType::Character:
                storeModel->SetActiveCharacter(item.characterModelId);
                break;
            case StoreItemType::Special:
                storeModel->SetActiveCharacter(item.characterModelId);
                storeModel->SetCharacterTexture(item.tshirtTexture);
                break;
            case StoreItemType::Tshirt:
                storeModel->SetCharacterTexture(item.tshirtTexture);
                break;
        }
    }
    ItemSelected.Invoke(item);
    // Looks up the store's own shared item, so the selection does not depend on how long the
    // caller's reference lives.
    _selectedStoreItem = Find(item.itemType, item.itemId);
    UpdateBuyButton();
}

void StoreManager::UpdateBuyButton() {
    if (!_selectedStoreItem) return;
    const StoreItem& item = *_selectedStoreItem;
    if (item.isSocialMedia) {
        buttons.buyButton.shown = false;
        buttons.coinRewardButtonForNew.shown = false;
        buttons.coinRewardButton.shown = true;
        buttons.socialMediaBuyButton.shown = !lastItemIsInUse;
    } else if (item.isDailyReward) {
        buttons.buyButton.shown = false;
        buttons.coinRewardButtonForNew.shown = false;
        buttons.coinRewardButton.shown = false;
    } else {
        // With 300 gold and an unowned item at 500 this is true, and the free-gold button replaces
        // the buy button. With 600 gold, or an item already owned, it is false.
        SetCoinButton(Gold() < item.price && !lastItemIsInUse);
    }
    buttons.buyButtonPriceText = std::to_string(item.price);
    buttons.buyButton.interactable = Gold() >= item.price;
    ButtonsChanged.Invoke();
}

// When the gold suffices, the buy button returns only if lastBuyButtonStatus says the item is
// still unowned. That brings it back after a video has paid out, yet keeps it hidden for an owned
// item.
void StoreManager::SetCoinButton(bool isShow) {
    buttons.socialMediaBuyButton.shown = false;
    buttons.coinRewardButtonForNew.shown = isShow;
    buttons.coinRewardButton.shown = !isShow;
    if (isShow)
        buttons.buyButton.shown = false;
    else if (lastBuyButtonStatus)
        buttons.buyButton.shown = true;
}

void StoreManager::PurchaseItem(const StoreItem& item) {
    GameManager* game = GameManager::Instance;
    // The balance is checked here as well as at the button, so no caller can spend gold the player does not have.
    if (!game || game->GoldCount() < item.price)
        return Log::Warning("{} item {} costs {} gold, more than the player has", ToString(item.itemType), item.itemId,
                            item.price);
    game->SetGoldCount(game->GoldCount() - item.price);
    GrantItem(item);
}

void StoreManager::PurchaseItemBySocialMedia(const StoreItem& item) {
    std::shared_ptr<StoreItem> granted = Find(item.itemType, item.itemId);
    if (!granted) return;
    if (!BasicRoutineHandler::Instance) return GrantItem(*granted);
    // The store may be destroyed during the wait, so the callback holds a Ref and checks it; the
    // shared pointer keeps the item alive meanwhile.
    platform::Ref<StoreManager> self(this);
    BasicRoutineHandler::Instance->WaitForSeconds(kSocialMediaGrantSeconds, [self, granted] {
        if (StoreManager* store = self.Get()) store->GrantItem(*granted);
    });
}

void StoreManager::GrantItem(const StoreItem& item) {
    const std::string key = StoreItemKeys::PurchasedStoreItems(item.itemType);
    PlayerPrefs::SetString(key, PlayerPrefs::GetString(key) + Token(item.itemId));
    // The flags change before UpdateUi, otherwise SetCoinButton would show the buy button again
    // for the item just granted.
    buttons.buyButton.shown = false;
    lastBuyButtonStatus = false;
    lastItemIsInUse = true;
    UseItem(item);
    UpdateUi();
}

void StoreManager::UpdateUi() {
    if (_selectedStoreItem) ItemViewsChanged.Invoke(_selectedStoreItem->itemType);
    UpdateBuyButton();
}

// ---- Buttons and the social-media shirt ----

void StoreManager::BuyButtonClicked() {
    if (!_selectedStoreItem || _selectedStoreItem->isDailyReward || IsItemPurchased(*_selectedStoreItem)) return;
    // PurchaseItem does not report whether it succeeded, so this check keeps a purchase the player
    // cannot afford out of the analytics.
    if (Gold() < _selectedStoreItem->price) return;
    // A copy of the pointer keeps the item valid for the analytics call even if the selection
    // changes during the purchase.
    const std::shared_ptr<StoreItem> item = _selectedStoreItem;
    PurchaseItem(*item);
    if (StoreServices::analytics) StoreServices::analytics->StoreBuy(ToString(item->itemType), item->itemId);
}

void StoreManager::CoinRewardButtonClicked() {
    ShowFreeGoldVideo([] {
        if (StoreServices::analytics) StoreServices::analytics->FreeGoldButtonCompleted();
    });
}

void StoreManager::CoinRewardButtonForNewClicked() {
    ShowFreeGoldVideo([] {
        if (StoreServices::analytics) StoreServices::analytics->FreeGoldButtonNewMarketCompleted();
    });
}

void StoreManager::ShowFreeGoldVideo(std::function<void()> completed) {
    if (!FinishServices::adverts) return;
    if (StoreServices::analytics) StoreServices::analytics->FreeGoldButtonClicked();
    // The callback captures no store, so the gold is paid even if the store is gone by then; the
    // game manager is looked up when the video completes.
    FinishServices::adverts->showRewarded([completed = std::move(completed)] {
        if (GameManager* game = GameManager::Instance) game->SetGoldCount(game->GoldCount() + Remote::FreeGoldCount);
        completed();
    });
}

void StoreManager::SetupSocialMediaCharacter() {
    if (Remote::SocialMediaCharacter.empty()) return;
    platform::Result<PromoCharacter> promo = platform::FromJson<PromoCharacter>(Remote::SocialMediaCharacter);
    if (!promo) return Log::Warning("error: " + promo.Error());
    if (promo->characterID == -1 || IsItemPurchased(StoreItemType::Tshirt, promo->characterID)) return;
    if (typeDatas.empty()) return;
    auto& items = typeDatas.front().Items;
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i->itemId == promo->characterID; });
    if (it == items.end()) return;
    // Moves the one shirt to the front and shifts those before it by one: 0, 1, 2, 3 with shirt 2
    // promoted becomes 2, 0, 1, 3.
    std::rotate(items.begin(), it, it + 1);
    items.front()->isSocialMedia = true;
    _promotion = *promo;
    SocialMediaItemPromoted.Invoke(*items.front(), promo->type);
}

void StoreManager::SocialMediaBuyButtonClicked() {
    if (!_promotion) return;
    std::shared_ptr<StoreItem> item = Find(StoreItemType::Tshirt, _promotion->characterID);
    if (!item) return;
    if (RaceManagerServices::browser) RaceManagerServices::browser->OpenURL(_promotion->link);
    PurchaseItemBySocialMedia(*item);
    // Hidden at once, because the grant itself may come only after the delay.
    buttons.socialMediaBuyButton.shown = false;
    if (StoreServices::analytics) StoreServices::analytics->SocialMediaCharacterClicked();
    ButtonsChanged.Invoke();
}

// ---- The store panel ----

void StoreManager::SetPanelActive(bool active) {
    // Repeated calls with the same state stop here, so each subscription to gold changes is
    // matched by one removal.
    if (active == _panelActive) return;
    _panelActive = active;
    if (!active) {
        if (storeModel) storeModel->SetShown(false);
        GameManager::GoldCountChanged.Unsubscribe(this, &StoreManager::OnGoldCountChanged);
        return;
    }
    if (storeModel) {
        // Gold may have changed while the panel was closed and the store was not listening, so the
        // buttons are worked out afresh before the model appears.
        UpdateBuyButton();
        storeModel->SetShown(true);
    }
    buttons.coinRewardText = std::to_string(Remote::FreeGoldCount);
    ButtonsChanged.Invoke();
    GameManager::GoldCountChanged.Subscribe(this, &StoreManager::OnGoldCountChanged);
}

void StoreManager::OnGoldCountChanged(int) { UpdateUi(); }

}  // namespace hopline
