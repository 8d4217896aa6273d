/*
 * Connects the store panel's widgets to the store manager in both directions: clicks call the
 * manager, and the manager's static events run the handlers that repaint tabs, tiles, buttons and
 * gold. The events are heard only while the panel is enabled, so OnEnable also catches up by
 * calling the same handlers itself. Bind must come first, because Start and the handlers use the
 * widgets unchecked. LayOut then places the active tiles of a tab in a grid.
 */
#include "ui/StoreUi.h"

#include <string>

#include "core/GameManager.h"
#include "localisation/FillMark.h"
#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "store/StoreManager.h"
#include "ui/ItemIcons.h"
#include "ui/SocialMediaLook.h"
#include "ui/StoreItemScript.h"
#include "ui/StoreModelScript.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

// The order matters: OnItemViewsChanged casts a StoreItemType straight to a tab index, so these
// names, the container names below and the enum's values have to stay in step.
constexpr std::array<const char*, StoreUi::TabCount> kTabNames{"tshirtTab", "animationTab", "characterTab",
                                                               "specialTab"};
constexpr std::array<const char*, StoreUi::TabCount> kContainerNames{"tshirtItems", "animationItems", "characterItems",
                                                                     "specialItems"};
// LayOut centres the middle column by subtracting 1 from the column number, which suits three
// columns; another count needs another offset there.
constexpr int kColumns = 3;
constexpr glm::vec2 kTileSize{310, 380};
constexpr float kGap = 35;
const platform::Color kSelectedTab = platform::Color32(255, 210, 63);
const platform::Color kUnselectedTab = platform::Color(1);
constexpr glm::vec2 kSelectedTabSize{235, 135};
constexpr glm::vec2 kUnselectedTabSize{235, 120};

// Tiles are compared by their item, and a shirt and a special skin are worn in place of each other.
bool SameTab(StoreItemType a, StoreItemType b) {
    // Choosing a special skin therefore also reaches the shirt tiles and clears their highlight,
    // while bodies and dances keep theirs.
    const auto clothes = [](StoreItemType t) { return t == StoreItemType::Tshirt || t == StoreItemType::Special; };
    return a == b || (clothes(a) && clothes(b));
}

void Show(platform::Button* button, const StoreButton& state) {
    button->gameObject()->SetActive(state.shown);
    button->interactable = state.interactable;
}

}  // namespace

void StoreUi::Bind(const UiWidgets& w) {
    for (int i = 0; i < TabCount; ++i) {
        tabs[i] = w.Get<platform::Button>(kTabNames[i]);
        itemContainers[i] = w.Get<platform::RectTransform>(kContainerNames[i]);
    }
    itemList = w.Get<platform::ScrollRect>("storeItemList");
    closeStoreButton = w.Get<platform::Button>("closeStoreButton");
    buyButton = w.Get<platform::Button>("buyButton");
    buyButtonPriceText = w.Get<platform::Label>("buyButtonPriceText");
    socialMediaBuyButton = w.Get<platform::Button>("socialMediaBuyButton");
    socialMediaBuyText = w.Get<platform::Label>("socialMediaBuyLabel");
    coinRewardButton = w.Get<platform::Button>("coinRewardButton");
    coinRewardText = w.Get<platform::Label>("coinRewardText");
    coinRewardButtonForNew = w.Get<platform::Button>("coinRewardButtonForNew");
    coinRewardTextForNew = w.Get<platform::Label>("coinRewardTextForNew");
    goldText = w.Get<platform::Label>("storeGoldText");
}

void StoreUi::AddFigures(const UiWidgets& w, bool drawModels,
                         std::shared_ptr<const platform::AnimatorController> modelAnimator) {
    auto* preview = w.Find("storePreview")->AddComponent<StoreModelScript>();
    preview->previewImage = w.Get<platform::Image>("storePreview");
    // StoreModelScript copies this flag and the controller into its stage when the stage is first
    // asked for, so both have to be set before then; a later change would not reach it.
    preview->drawModels = drawModels;
    preview->modelAnimator = modelAnimator;
    auto* icons = gameObject()->AddComponent<ItemIcons>();
    icons->drawModels = drawModels;
    // The preview took a copy of the controller above, so the move has to stay at its last use.
    icons->modelAnimator = std::move(modelAnimator);
}

void StoreUi::Start() {
    for (int i = 0; i < TabCount; ++i)
        tabs[i]->onClick.Subscribe([i] {
            // The manager is looked up on each click and not captured, so a click without one does
            // nothing.
            if (StoreManager* store = StoreManager::Instance) store->SelectTab(i);
        });
    buyButton->onClick.Subscribe([] {
        if (StoreManager* store = StoreManager::Instance) store->BuyButtonClicked();
    });
    socialMediaBuyButton->onClick.Subscribe([] {
        if (StoreManager* store = StoreManager::Instance) store->SocialMediaBuyButtonClicked();
    });
    coinRewardButton->onClick.Subscribe([] {
        if (StoreManager* store = StoreManager::Instance) store->CoinRewardButtonClicked();
    });
    coinRewardButtonForNew->onClick.Subscribe([] {
        if (StoreManager* store = StoreManager::Instance) store->CoinRewardButtonForNewClicked();
    });
}

// Gold and ownership may have changed while the panel was away (a race pays, a daily bonus unlocks).
void StoreUi::OnEnable() {
    // Subscribing comes before the catch-up calls, so an event raised during them still reaches
    // this panel.
    StoreManager::TabSelected.Subscribe(this, &StoreUi::OnTabSelected);
    StoreManager::ItemViewsChanged.Subscribe(this, &StoreUi::OnItemViewsChanged);
    StoreManager::ItemSelected.Subscribe(this, &StoreUi::OnItemSelected);
    StoreManager::ButtonsChanged.Subscribe(this, &StoreUi::OnButtonsChanged);
    StoreManager::SocialMediaItemPromoted.Subscribe(this, &StoreUi::OnSocialMediaItemPromoted);
    StoreManager* store = StoreManager::Instance;
    if (!store) return;
    // The promotion comes when loading ends, usually while the store is closed.
    if (const auto& promotion = store->Promotion())
        if (const StoreItem* item = store->GetItemWithData(StoreItemType::Tshirt, promotion->characterID))
            OnSocialMediaItemPromoted(*item, promotion->type);
    for (const ItemTypeData& tab : store->typeDatas) OnItemViewsChanged(tab.type);
    store->SetPanelActive(true);
    // This follows SetPanelActive so that the buttons show whatever state that call leaves behind.
    // It refreshes the gold as well.
    OnButtonsChanged();
}

// Each subscription from OnEnable is undone here; otherwise a hidden panel would go on repainting
// and the next opening would subscribe again.
void StoreUi::OnDisable() {
    StoreManager::TabSelected.Unsubscribe(this, &StoreUi::OnTabSelected);
    StoreManager::ItemViewsChanged.Unsubscribe(this, &StoreUi::OnItemViewsChanged);
    StoreManager::ItemSelected.Unsubscribe(this, &StoreUi::OnItemSelected);
    StoreManager::ButtonsChanged.Unsubscribe(this, &StoreUi::OnButtonsChanged);
    StoreManager::SocialMediaItemPromoted.Unsubscribe(this, &StoreUi::OnSocialMediaItemPromoted);
    if (StoreManager* store = StoreManager::Instance) store->SetPanelActive(false);
    // The callback is optional and runs last, when the manager has already been told that the
    // panel is inactive.
    if (closed) closed();
}

void StoreUi::OnTabSelected(int tabIndex) {
    for (int i = 0; i < TabCount; ++i) {
        const bool selected = i == tabIndex;
        tabs[i]->GetComponent<platform::Graphic>()->color = selected ? kSelectedTab : kUnselectedTab;
        tabs[i]->GetComponent<platform::RectTransform>()->SetSize(selected ? kSelectedTabSize : kUnselectedTabSize);
        itemContainers[i]->gameObject()->SetActive(selected);
    }
    // An index outside the tabs has by now deselected every tab and hidden every container; the
    // list just keeps its former content.
    if (tabIndex < 0 || tabIndex >= TabCount) return;
    itemList->content = itemContainers[tabIndex];
    // The position is set after the content is swapped, so it applies to the tab just opened and
    // not to the one before.
    itemList->SetVerticalNormalizedPosition(1);
}

void StoreUi::OnItemViewsChanged(StoreItemType type) {
    const int tab = static_cast<int>(type);
    if (tab < 0 || tab >= TabCount) return;
    for (const auto& tile : items[tab])
        if (tile) tile->UpdateUi();
    // The layout has to follow the updates, because UpdateUi can show or hide a tile and LayOut
    // gives places only to active ones.
    LayOut(tab);
}

void StoreUi::OnItemSelected(const StoreItem& item) {
    // Tiles of the same tab group are told either way, so the old highlight goes as the new one
    // appears. Type and id must both match, since a shirt tile is also visited when a special skin
    // is chosen.
    for (const auto& tiles : items)
        for (const auto& tile : tiles)
            if (tile && tile->item && SameTab(tile->item->itemType, item.itemType))
                tile->ItemSelected(tile->item->itemType == item.itemType && tile->item->itemId == item.itemId);
}

void StoreUi::OnButtonsChanged() {
    const StoreManager* store = StoreManager::Instance;
    if (!store) return;
    const StoreButtons& state = store->buttons;
    Show(buyButton.Get(), state.buyButton);
    Show(socialMediaBuyButton.Get(), state.socialMediaBuyButton);
    Show(coinRewardButton.Get(), state.coinRewardButton);
    Show(coinRewardButtonForNew.Get(), state.coinRewardButtonForNew);
    buyButtonPriceText->SetText(state.buyButtonPriceText);
    coinRewardText->SetText("+" + state.coinRewardText);
    coinRewardTextForNew->SetText("+" + state.coinRewardText);
    if (GameManager* game = GameManager::Instance) goldText->SetText(std::to_string(game->GoldCount()));
}

// The promoted shirt's tile wears the network's tag, and the button that opens the page its colour and name.
void StoreUi::OnSocialMediaItemPromoted(const StoreItem& item, SocialMediaType type) {
    const SocialMediaLook& look = SocialMediaLook::Of(type);
    for (const auto& tile : items[static_cast<int>(StoreItemType::Tshirt)])
        if (tile && tile->item && tile->item->itemId == item.itemId) {
            // The tag goes on before UpdateUi. While a social media item is unowned, UpdateUi
            // returns early and leaves the tag alone; once it is owned, UpdateUi hides the tag and
            // the veil and shows the use label.
            tile->SetSocialMediaButton(look.color, look.name);
            tile->UpdateUi();
        }
    socialMediaBuyButton->GetComponent<platform::Graphic>()->color = look.color;
    socialMediaBuyText->SetText(FillMark(MultiLanguageControl::GetText(TextKeys::followUs), "*", look.name));
    LayOut(static_cast<int>(StoreItemType::Tshirt));
}

void StoreUi::LayOut(int tabIndex) {
    const StoreManager* store = StoreManager::Instance;
    if (!store || tabIndex >= static_cast<int>(store->typeDatas.size())) return;
    int placed = 0;
    // The outer loop follows the store's own item order, so the grid does too, whatever order the
    // tiles were added in.
    for (const auto& item : store->typeDatas[tabIndex].Items)
        for (const auto& tile : items[tabIndex]) {
            // Tiles are matched by the item pointer they share with the store, not by id. A hidden
            // tile is skipped without using up a place, so the grid has no holes.
            if (!tile || tile->item != item || !tile->gameObject()->activeSelf()) continue;
            // The fifth tile has placed = 4, which gives column 1 and row 1, so it sits at x = 0
            // and y = -17.5 - 415 = -432.5. Column 0 lies at x = -345 and column 2 at x = 345.
            const int column = placed % kColumns;
            const int row = placed / kColumns;
            tile->GetComponent<platform::RectTransform>()->SetAnchoredPosition(
                {(column - 1) * (kTileSize.x + kGap), -kGap / 2 - row * (kTileSize.y + kGap)});
            ++placed;
        }
    // The division rounds up so that a part-filled row counts: 7 tiles give (7 + 2) / 3 = 3 rows
    // and a height of 1245. A tab with no active tiles gets height 0.
    const int rows = (placed + kColumns - 1) / kColumns;
    itemContainers[tabIndex]->SetHeight(rows * (kTileSize.y + kGap));
}

}  // namespace hopline
