#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "movement/RacerServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/StaticState.h"
#include "progression/ProgressionServices.h"
#include "store/ItemTypeData.h"
#include "store/PromoCharacter.h"
#include "store/StoreButtons.h"

namespace hopline {

struct StoreCatalogue;
class StorePreview;

// The store: what the player owns and uses of each tab, buying with gold, the free-gold buttons, the shirt for a
// social-media visit and the daily-bonus specials. Ownership and use live in the preferences store, so every
// consumer (the racer, the opponents, the tournament) sees the same choice. A store screen listens to the events
// below and binds its buttons to the *Clicked operations; without a screen the store still dresses the player.
class StoreManager : public platform::Component, public RacerServices::Store, public ProgressionServices::Store {
public:
    static inline platform::Instance<StoreManager> Instance;

    // A tab was selected: tint its header, show its list scrolled to the top.
    static inline platform::Event<int> TabSelected;
    // The tiles of a tab should refresh from the ownership and use state.
    static inline platform::Event<StoreItemType> ItemViewsChanged;
    // An item was selected: mark it, unmark the others of its tab (shirts and specials unmark each other too).
    static inline platform::Event<const StoreItem&> ItemSelected;
    static inline platform::Event<> ButtonsChanged;
    // The promoted shirt moved to the front of its tab; its tag shows the promotion's network.
    static inline platform::Event<const StoreItem&, SocialMediaType> SocialMediaItemPromoted;

    // The tabs in the order Tshirt, Animation, Character, Special.
    std::vector<ItemTypeData> typeDatas;
    // The store panel's preview while the panel exists; the panel clears it when it goes.
    StorePreview* storeModel = nullptr;
    StoreButtons buttons;
    bool lastBuyButtonStatus = false;
    bool lastItemIsInUse = false;

    // The tabs from a catalogue, each sorted with its default found; set before the store wakes.
    void SetCatalogue(const StoreCatalogue& catalogue);

    void Awake() override;
    void OnDestroy() override;

    // Ownership and use.
    static bool IsItemPurchased(const StoreItem& item);
    static bool IsItemPurchased(StoreItemType type, int id);
    int ItemIdInUse(StoreItemType itemType) const;
    void UseItem(const StoreItem& item);
    const StoreItem* GetItemWithData(StoreItemType itemType, int itemId) const;
    int CharacterInUse() const override;
    std::shared_ptr<platform::Texture> TshirtInUse() const override;
    int AnimationInUse() const override;
    int GetActiveSkinID() const override;
    int FirstItemTypeCount() const override;
    // The item whose figure is drawn as the small portrait of a skin id.
    const StoreItem* GetAvatarIcon(int skinID) const;
    void OpenCharacterID(int id);

    // The store screen.
    void InitializeStore();
    void SetupSocialMediaCharacter();
    void SelectTab(int tabIndex);
    void OnItemClicked(const StoreItem& item);
    void SelectItem(const StoreItem& item);
    void PurchaseItem(const StoreItem& item);
    void PurchaseItemBySocialMedia(const StoreItem& item);
    void UpdateUi();
    void UpdateBuyButton();
    void SetCoinButton(bool isShow);
    const StoreItem* SelectedStoreItem() const { return _selectedStoreItem.get(); }
    const std::optional<PromoCharacter>& Promotion() const { return _promotion; }

    void BuyButtonClicked();
    void CoinRewardButtonClicked();
    void CoinRewardButtonForNewClicked();
    void SocialMediaBuyButtonClicked();
    // The store panel was shown or hidden: while shown, the buttons follow the gold count.
    void SetPanelActive(bool active);

private:
    const ItemTypeData* Tab(StoreItemType type) const;
    std::shared_ptr<StoreItem> Find(StoreItemType type, int id) const;
    // The item in use of a tab; a stored id the catalogue no longer has falls back to the tab's default item.
    const StoreItem* InUse(StoreItemType type) const;
    bool SpecialSkinInUse() const;
    void ShowPreviewOf(int tabIndex);
    void GrantItem(const StoreItem& item);
    void ShowFreeGoldVideo(std::function<void()> completed);
    void OnGoldCountChanged(int gold);

    std::shared_ptr<StoreItem> _selectedStoreItem;
    std::optional<PromoCharacter> _promotion;
    bool _panelActive = false;
};

}  // namespace hopline
