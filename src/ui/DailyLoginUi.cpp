/*
 * Shows today's reward and pays it out. Bind must run before Start and OpenPanel, which use the
 * widgets it finds. OpenPanel calls SetupPanel, which turns the stored bonus day into a reward and
 * keeps it in isGoldReward, goldCount and characterID. Collect and CollectDouble later pay from
 * those fields and move the stored day on by one. Both share isClosed, so one opening pays only
 * once.
 */
#include "ui/DailyLoginUi.h"

#include <string>

#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OverlayStack.h"
#include "platform/ui/RectTransform.h"
#include "progression/DailyLoginManager.h"
#include "store/StoreItemKeys.h"
#include "ui/AvatarPictures.h"
#include "ui/DailyItem.h"
#include "ui/UiManagerNew.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kPulseSeconds = 0.35f;
constexpr float kPulseAlpha = 0.3f;
constexpr float kButtonSpread = 220;
// The character of the second cycle's fifth day.
constexpr int kSecondCharacterDay = 5;

// The advert service may be absent, which counts as no video ready.
bool RewardedReady() { return FinishServices::adverts && FinishServices::adverts->isRewardedReady(); }

void AddGold(int amount) {
    if (GameManager* game = GameManager::Instance) game->SetGoldCount(game->GoldCount() + amount);
}

// The character joins the player's owned characters as the store keeps them ("_" + id + "_" each), once.
void OpenCharacterID(int id) {
    const std::string key = StoreItemKeys::PurchasedStoreItems(StoreItemType::Character);
    const std::string owned = platform::PlayerPrefs::GetString(key);
    // The underscores on both sides keep ids apart: looking for "_1_" does not match an owned
    // "_12_". Owning 3 and then 12 is stored as "_3__12_".
    const std::string entry = "_" + std::to_string(id) + "_";
    if (owned.find(entry) == std::string::npos) platform::PlayerPrefs::SetString(key, owned + entry);
}

// Null without a UI manager or its stack; the callers then switch the panel's object on and off
// themselves.
platform::OverlayStack* Overlays() {
    UiManagerNew* ui = UiManagerNew::Instance;
    return ui ? ui->overlays.Get() : nullptr;
}

}  // namespace

void DailyLoginUi::Bind(const UiWidgets& w) {
    popup = w.Get<platform::RectTransform>("popup");
    // Days count from 1 but items from 0, so items[0] is day 1. The tiles are appended, so a
    // second call would add them again.
    for (int day = 1; day <= DayCount; ++day) {
        auto* item = w.Find("day" + std::to_string(day))->AddComponent<DailyItem>();
        item->Bind(w, day);
        items.emplace_back(item);
    }
    day5GoldCountGo = w.Find("day5GoldCount");
    day5GoldIcon = w.Find("day5GoldIcon");
    avatarBG = w.Find("avatarBG");
    avatarIcon = w.Get<platform::Image>("avatarIcon");
    claimButton = w.Get<platform::Button>("claimButton");
    claimX2Button = w.Get<platform::Button>("claimX2Button");
    // Read before ShowTiles recolours anything; the first tile's colour then serves as the normal
    // colour of the whole row.
    if (const platform::Graphic* tile = items.front()->bg.Get()) _tileColor = tile->color;
}

void DailyLoginUi::Start() {
    // The handlers hold a Ref instead of a bare pointer and test it before use, as the button may
    // fire after this component has gone.
    platform::Ref<DailyLoginUi> self = this;
    claimButton->onClick.Subscribe([self] {
        if (self) self->Collect();
    });
    claimX2Button->onClick.Subscribe([self] {
        if (self) self->CollectDouble();
    });
}

void DailyLoginUi::OpenPanel() {
    // The contents are set before the pop-up is shown, and the scale starts at zero so that it can
    // spring open.
    SetupPanel();
    popup->transform()->SetLocalScale(glm::vec3(0));
    platform::Tween::Scale(popup->transform(), glm::vec3(1), kOpenSeconds)
        .SetEase(platform::Ease::OutElastic)
        .SetLink(popup.Get());
    if (platform::OverlayStack* overlays = Overlays())
        overlays->Open(gameObject());
    else
        gameObject()->SetActive(true);
}

void DailyLoginUi::SetupPanel() {
    DailyLoginManager& manager = DailyLoginManager::Instance();
    // The bonus day keeps counting across cycles, and its remainder picks the tile: day 7 gives 7
    // % 5 = 2, the third tile. The undivided number is still needed by ShowDay5 to tell the cycles
    // apart.
    const int bonusDay = DailyLoginManager::CurrentBonusDay();
    const int today = bonusDay % DayCount;
    // Clears what an earlier opening left: a gold day must not keep an old character, and the
    // collect buttons work again.
    characterID = -1;
    isClosed = false;
    const DailyBonusType reward = manager.dailyBonuses.at(static_cast<std::size_t>(today));
    // Set on every day, so a character day after a gold day never pays gold instead.
    isGoldReward = reward.type == 0;
    if (isGoldReward)
        goldCount = reward.value;
    else
        characterID = reward.value;
    // Readiness is sampled once here for the layout; CollectDouble asks again when pressed.
    const bool offerDouble = isGoldReward && RewardedReady();
    claimX2Button->gameObject()->SetActive(offerDouble);
    // Alone, the collect button stands in the middle.
    auto* claim = claimButton->GetComponent<platform::RectTransform>();
    claim->SetAnchoredPosition({offerDouble ? -kButtonSpread : 0.0f, claim->anchoredPosition().y});
    ShowTiles(today);
    // Drawn as the panel opens, when the store knows the characters and the pictures can be drawn.
    const std::vector<int>& characters = manager.characterIDs;
    // With too few characters known, skin 0 stands in for the picture.
    day5Avatar = AvatarPictures::OfSkin(characters.empty() ? 0 : characters.front());
    day10Avatar = AvatarPictures::OfSkin(characters.size() < 2 ? 0 : characters[1]);
    ShowDay5(manager.dailyBonuses.back().type == 0, bonusDay);
}

void DailyLoginUi::ShowTiles(int today) {
    const std::vector<DailyBonusType>& bonuses = DailyLoginManager::Instance().dailyBonuses;
    for (int i = 0; i < DayCount; ++i) {
        DailyItem& item = *items[static_cast<std::size_t>(i)];
        // With today = 2, tiles 0 and 1 are ticked, tile 2 pulses and tiles 3 and 4 take the
        // inactive colour.
        item.tickGo->SetActive(i < today);
        platform::Graphic* tile = item.bg.Get();
        if (!tile) continue;
        // A pulse from an earlier opening is stopped first, or it would go on changing the alpha
        // of the colour set next.
        platform::Tween::KillAll(tile);
        tile->color = i > today ? deactiveColor : _tileColor;
        if (i == today)
            platform::Tween::Fade(tile, kPulseAlpha, kPulseSeconds)
                .SetLoops(-1, platform::TweenLoop::Yoyo)
                .SetLink(tile);
        const DailyBonusType& bonus = bonuses[static_cast<std::size_t>(i)];
        if (bonus.type == 0) item.goldCount->SetText("+" + std::to_string(bonus.value));
    }
}

// The fifth day shows its gold, or the character it gives: the first cycle's, then the second's.
void DailyLoginUi::ShowDay5(bool gold, int bonusDay) {
    day5GoldCountGo->SetActive(gold);
    day5GoldIcon->SetActive(gold);
    avatarBG->SetActive(!gold);
    // Bonus days 0 to 4 show the first character; day 5 and later show the second.
    if (!gold) avatarIcon->sprite = bonusDay < kSecondCharacterDay ? day5Avatar : day10Avatar;
}

void DailyLoginUi::Close() {
    // The pulse loops without end, so closing has to stop it.
    for (const auto& item : items)
        if (item && item->bg) platform::Tween::KillAll(item->bg.Get());
    if (platform::OverlayStack* overlays = Overlays())
        overlays->Close(gameObject());
    else
        gameObject()->SetActive(false);
}

void DailyLoginUi::Collect() {
    if (isClosed) return;
    // Set before anything is paid, so a second press returns at the check above.
    isClosed = true;
    Close();
    if (isGoldReward)
        AddGold(goldCount);
    else if (characterID != -1)
        OpenCharacterID(characterID);
    DailyLoginManager::SetCurrentBonusDay(DailyLoginManager::CurrentBonusDay() + 1);
}

void DailyLoginUi::CollectDouble() {
    if (isClosed || !RewardedReady()) return;
    platform::Ref<DailyLoginUi> self = this;
    // Nothing is paid on the press itself, only in the callback. It tests isClosed again because
    // the plain reward may have been collected in the meantime. A goldCount of 50 pays 100 here.
    FinishServices::adverts->showRewarded([self] {
        if (!self || self->isClosed) return;
        self->isClosed = true;
        self->Close();
        AddGold(2 * self->goldCount);
        DailyLoginManager::SetCurrentBonusDay(DailyLoginManager::CurrentBonusDay() + 1);
    });
}

}  // namespace hopline
