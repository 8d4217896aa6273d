/*
 * Dresses the opponents each time a search for a race starts, with shirts that differ from the
 * player's and from one another as far as the stock allows. SetShirts sorts the store's shirts
 * into patterned and plain; it should run before Start, which counts them for its warning. For
 * each opponent a chance that grows with the season picks the kind, and DrawShirt then finds a
 * free shirt of it. The same chance decides whether an opponent gets a character other than 0.
 */
#include "store/AiSkinManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/render/Material.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "progression/SeasonManager.h"
#include "store/NicknameContainer.h"
#include "store/StoreCatalogue.h"
#include "store/StoreManager.h"

namespace hopline {
namespace {

using platform::Random;
using Textures = std::vector<std::shared_ptr<platform::Texture>>;

// Far more draws than a list that leaves one free shirt in two ever needs; past them the first free shirt is
// taken, so dressing always ends.
constexpr int kMaxDraws = 100;

std::shared_ptr<platform::Texture> FirstFree(const Textures& list, const std::shared_ptr<platform::Texture>& players,
                                             const Textures& chosen) {
    // Takes the first match in list order, with nothing random about it; null means that each
    // shirt in the list is taken.
    for (const auto& texture : list)
        if (texture != players && !AiSkinManager::CheckItemInList(chosen, texture)) return texture;
    return nullptr;
}

}  // namespace

// The catalogue needs at least one tab, since the first is read unchecked as the shirts tab. The
// lists are cleared first, so a second call replaces the stock instead of doubling it.
void AiSkinManager::SetShirts(const StoreCatalogue& catalogue) {
    skins.clear();
    colors.clear();
    materialColorPair.colors.clear();
    for (const auto& shirt : catalogue.tabs.front())
        (shirt->shirt.IsPlain() ? colors : skins).push_back(shirt->tshirtTexture);
    // The colour table covers all tabs, not just the first; items without a shirt texture are left
    // out.
    for (const auto& tab : catalogue.tabs)
        for (const auto& item : tab)
            if (item->tshirtTexture) materialColorPair.colors.push_back({item->tshirtTexture, item->shirt.MainColor()});
}

void AiSkinManager::Awake() {
    instance = this;
    RacerServices::opponentLooks = this;
    ProgressionServices::opponents = this;
}

void AiSkinManager::Start() {
    GameManager::StartSearchingEvent.Subscribe(this, &AiSkinManager::GenerateRandomSkins);
    // One shirt for each opponent and one for the player, whose own is never free: three opponents
    // need four of each kind, as all of them may draw the same kind.
    const std::size_t needed = aiMaterials.size() + 1;
    if (skins.size() < needed || colors.size() < needed)
        platform::Log::Warning("{} patterned and {} plain shirts dress {} opponents; some may share a shirt",
                               skins.size(), colors.size(), aiMaterials.size());
}

void AiSkinManager::OnDestroy() {
    GameManager::StartSearchingEvent.Unsubscribe(this, &AiSkinManager::GenerateRandomSkins);
    // Only the registered manager clears the shared pointers, so an older one that goes late
    // doesn't wipe out its successor's.
    if (instance.Get() != this) return;
    instance = nullptr;
    RacerServices::opponentLooks = nullptr;
    ProgressionServices::opponents = nullptr;
}

void AiSkinManager::GenerateRandomSkins() {
    const std::shared_ptr<platform::Texture> players =
        StoreManager::Instance ? StoreManager::Instance->TshirtInUse() : nullptr;
    const int p = GetRandomize();
    Textures chosen;
    for (const auto& material : aiMaterials) {
        // A draw of up to p means patterned: with p = 10, a draw of 10 gives a patterned shirt and
        // 11 a plain one. p is the same for the whole group, but each opponent has a draw of its
        // own.
        const bool patterned = !(p < Random::Looks().Range(0, 100));
        chosen.push_back(DrawShirt(patterned, players, chosen));
        // The shirt is already noted in `chosen`, so even a missing material uses one up.
        if (material) material->mainTexture = chosen.back();
    }
}

std::shared_ptr<platform::Texture> AiSkinManager::DrawShirt(bool patterned,
                                                            const std::shared_ptr<platform::Texture>& players,
                                                            const Textures& chosen) const {
    const Textures& list = patterned ? skins : colors;
    if (list.empty()) return nullptr;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        auto texture = patterned ? GetRandomSkin() : GetRandomColor();
        if (texture != players && !CheckItemInList(chosen, texture)) return texture;
    }
    // When the random draws find nothing, the rest of the same kind is searched in order, then the
    // other kind. Only when both are used up is a shirt worn twice.
    if (auto texture = FirstFree(list, players, chosen)) return texture;
    if (auto texture = FirstFree(patterned ? colors : skins, players, chosen)) return texture;
    platform::Log::Warning("every shirt is taken; an opponent wears one twice");
    return list.front();
}

// The chance in percent, roughly, of a patterned shirt or a special character: 0 up to season 2,
// then 10, 15 and 20, and 25 from season 6 on.
int AiSkinManager::GetRandomize() const {
    const int season = SeasonManager::CurrentSeason();
    if (season < 3) return 0;
    if (season == 3) return 10;
    if (season == 4) return 15;
    if (season == 5) return 20;
    return 25;
}

std::shared_ptr<platform::Texture> AiSkinManager::GetRandomSkin() const {
    // The index is drawn only from a list with something in it; an empty one would give the range
    // 0 to -1.
    return skins.empty() ? nullptr : skins[static_cast<std::size_t>(GetRandomSkinID())];
}

std::shared_ptr<platform::Texture> AiSkinManager::GetRandomColor() const {
    return colors.empty() ? nullptr : colors[static_cast<std::size_t>(GetRandomColorID())];
}

int AiSkinManager::GetRandomSkinID() const { return Random::Looks().Range(0, static_cast<int>(skins.size()) - 1); }

int AiSkinManager::GetRandomColorID() const { return Random::Looks().Range(0, static_cast<int>(colors.size()) - 1); }

bool AiSkinManager::CheckItemInList(const Textures& list, const std::shared_ptr<platform::Texture>& newTexture) {
    // Compares the pointers: two textures with the same picture count as different shirts.
    return std::find(list.begin(), list.end(), newTexture) != list.end();
}

int AiSkinManager::GetCharacterId() {
    const int p = GetRandomize();
    // The test is the reverse of the one for shirts: a draw above p keeps character 0.
    if (p < Random::Looks().Range(0, 100)) return 0;
    return Random::Looks().Range(1, MAXCHARACTERCOUNT - 1);
}

void AiSkinManager::SetAi1ForTournament(int skinID) {
    const StoreItem* shirt =
        StoreManager::Instance ? StoreManager::Instance->GetItemWithData(StoreItemType::Tshirt, skinID) : nullptr;
    if (!shirt || aiMaterials.empty() || !aiMaterials.front())
        return platform::Log::Warning("the tournament rival's shirt {} is not in the store", skinID);
    // This replaces the shirt the first opponent drew, so it has to come after
    // GenerateRandomSkins, which would overwrite it.
    aiMaterials.front()->mainTexture = shirt->tshirtTexture;
}

std::string AiSkinManager::GetRandomName() { return NicknameContainer::Instance().GetRandomName(); }

platform::Color AiSkinManager::GetColorOfTexture(const std::shared_ptr<platform::Texture>& texture) const {
    return materialColorPair.GetColorOfTexture(texture);
}

}  // namespace hopline
