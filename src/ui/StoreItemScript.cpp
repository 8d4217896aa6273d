/*
 * Keeps one store tile in step with its item and with what the store says about it. SetItem stores
 * the item, gives the tile its first picture and runs UpdateUi, which picks price, lock or use
 * label from ownership. ShowDrawnPicture can replace that picture later, and clicks hand the item
 * back to the store manager. Bind has to run before SetItem, because the widget references are
 * used without checks.
 */
#include "ui/StoreItemScript.h"

#include <string>

#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/RemoteConfigController.h"
#include "store/StoreCatalogue.h"
#include "store/StoreItem.h"
#include "store/StoreManager.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

// A character badge is the same violet for every body; a dance badge is teal, so the two tabs read apart.
const platform::Color kCharacterBadge = platform::Color32(108, 74, 216);
const platform::Color kDanceBadge = platform::Color32(54, 165, 201);

// A name on a pale badge (a white or silver racer) is written dark, so it never fades into the badge.
const platform::Color kDarkName = platform::Color32(58, 49, 96);
constexpr float kPaleBadge = 0.7f;
constexpr float kSocialMediaTagInset = 30;

bool IsSpecialSkinId(int id) { return id >= StoreCatalogue::FirstSpecialSkinId; }

// A weighted sum in which green counts most. The violet badge comes to about 0.39 and the teal one
// to about 0.53, so both keep the label's own colour, while pure white gives 1.0 and passes
// kPaleBadge.
float Lightness(const platform::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

}  // namespace

void StoreItemScript::Bind(const UiWidgets& w) {
    button = w.Get<platform::Button>("storeItem");
    background = button->gameObject()->GetComponent<platform::Graphic>();
    itemTexture = w.Get<platform::Image>("itemTexture");
    badge = w.Find("itemBadge");
    badgeText = w.Get<platform::Label>("itemBadgeText");
    useText = w.Get<platform::Label>("useText");
    pricePanel = w.Find("pricePanel");
    priceText = w.Get<platform::Label>("priceText");
    priceCoin = w.Get<platform::Image>("priceCoin");
    lockedPanel = w.Find("lockedPanel");
}

// The item must not be null: ShowPicture reads it straight away, although UpdateUi would put up
// with an empty one.
void StoreItemScript::SetItem(std::shared_ptr<const StoreItem> shown) {
    item = std::move(shown);
    ShowPicture();
    UpdateUi();
}

void StoreItemScript::Start() {
    platform::Ref<StoreItemScript> self = this;
    // The reference, the item and the store are all tested at click time, so a click that finds
    // one of them gone does nothing.
    button->onClick.Subscribe([self] {
        if (self && self->item && StoreManager::Instance) StoreManager::Instance->OnItemClicked(*self->item);
    });
}

void StoreItemScript::ShowDrawnPicture(std::shared_ptr<platform::Texture> picture) {
    _drawnPicture = true;
    itemTexture->sprite = platform::Sprite::FromTexture(std::move(picture), item->name);
    itemTexture->gameObject()->SetActive(true);
    // Bodies, dances and special racers start with the badge showing in place of the image, so it
    // has to go once a real picture is there.
    badge->SetActive(false);
}

// Until its picture is drawn (and always without GL) a shirt shows its own cloth, a special racer its cloth under
// its name, and a body or a dance a badge with its name.
void StoreItemScript::ShowPicture() {
    const bool shirt = item->itemType == StoreItemType::Tshirt;
    itemTexture->gameObject()->SetActive(shirt);
    badge->SetActive(!shirt);
    if (shirt) {
        itemTexture->sprite = platform::Sprite::FromTexture(item->tshirtTexture, item->name);
        return;
    }
    badgeText->SetText(item->name);
    auto* box = badge->GetComponent<platform::Graphic>();
    if (!box) return;
    if (item->itemType == StoreItemType::Animation)
        box->color = kDanceBadge;
    else if (item->itemType == StoreItemType::Character)
        box->color = kCharacterBadge;
    else
        box->color = item->shirt.MainColor();
    if (Lightness(box->color) > kPaleBadge) badgeText->color = kDarkName;
}

void StoreItemScript::UpdateUi() {
    StoreManager* store = StoreManager::Instance;
    if (!item || !store) return;
    // With the daily login switched off the whole tile is hidden, and StoreUi's layout then closes
    // the gap it leaves.
    if (item->isDailyReward && !RemoteConfigController::DailyLoginOn) return gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    const bool owned = StoreManager::IsItemPurchased(*item);
    // An unowned social media item keeps the tag from SetSocialMediaButton; going on would write
    // the price over the network's name.
    if (item->isSocialMedia && !owned) return;
    if (item->isDailyReward && !owned) {
        useText->gameObject()->SetActive(true);
        pricePanel->SetActive(false);
        lockedPanel->SetActive(false);
        return useText->SetText(MultiLanguageControl::GetText(TextKeys::dailyReward));
    }
    const int inUseId = InUseIdForLabel();
    // Only daily rewards take their background from being in use here; other tiles get theirs from
    // ItemSelected.
    if (item->isDailyReward) background->color = inUseId == item->itemId ? selectedItemColor : unselectedItemColor;
    useText->SetText(MultiLanguageControl::GetText(inUseId == item->itemId ? TextKeys::itemInUse : TextKeys::use));
    priceText->SetText(std::to_string(item->price));
    useText->gameObject()->SetActive(owned);
    pricePanel->SetActive(!owned);
    lockedPanel->SetActive(!owned);
}

void StoreItemScript::SetSocialMediaButton(const platform::Color& tagColor, const std::string& text) {
    priceCoin->gameObject()->SetActive(false);
    if (auto* tag = pricePanel->GetComponent<platform::Graphic>()) tag->color = tagColor;
    auto* label = priceText->GetComponent<platform::RectTransform>();
    label->SetAnchoredPosition({0, 0});
    // The coin is hidden, so the label can take the panel's width less the inset: a panel 200 wide
    // gives a label of 170.
    label->SetWidth(pricePanel->GetComponent<platform::RectTransform>()->size().x - kSocialMediaTagInset);
    priceText->SetText(text);
    priceText->color = platform::Color(1);
    useText->gameObject()->SetActive(false);
    pricePanel->SetActive(true);
    lockedPanel->SetActive(true);
}

// A special skin overrides the shirt, so no shirt reads "in use" while one is worn, and no special does without.
int StoreItemScript::InUseIdForLabel() const {
    // UpdateUi has already checked the item and the store, so neither is tested again here. A
    // result of -1 means nothing of this type reads as in use, which relies on no item having that
    // id.
    const StoreManager& store = *StoreManager::Instance;
    const int inUse = store.ItemIdInUse(item->itemType);
    const bool skin = IsSpecialSkinId(store.ItemIdInUse(StoreItemType::Special));
    if (item->itemType == StoreItemType::Tshirt && skin) return -1;
    if (item->itemType == StoreItemType::Special && !skin) return -1;
    return inUse;
}

void StoreItemScript::ItemSelected(bool value) {
    StoreManager* store = StoreManager::Instance;
    if (!item || !store) return;
    const bool owned = StoreManager::IsItemPurchased(*item);
    // An unowned daily reward keeps the text and background it already has, since its label names
    // the reward and not its use.
    if (item->isDailyReward && !owned) return;
    const bool inUse = store->ItemIdInUse(item->itemType) == item->itemId;
    useText->SetText(MultiLanguageControl::GetText(inUse ? TextKeys::itemInUse : TextKeys::use));
    useText->gameObject()->SetActive(owned);
    background->color = value ? selectedItemColor : unselectedItemColor;
}

}  // namespace hopline
