/*
 * Turns the catalogue's JSON into tabs of items, checks them against the store's rules and makes
 * the shirt pictures. Load reads the text and hands it to a cache that calls Read when it has to
 * be parsed; Read builds tab after tab, then runs the rules, then makes the textures. Exceptions
 * from the JSON library are caught in ReadTab and Read and come out as failures with a message.
 * LoadOrBuiltIn falls back to a catalogue made in code, which does not pass through Read or the
 * rule check, so changes to it must keep the rules by hand.
 */
#include "store/StoreCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/data/Json.h"
#include "platform/data/ParsedTextCache.h"
#include "platform/data/TextFile.h"
#include "platform/scene/Log.h"

namespace hopline {
namespace {

using nlohmann::json;
using platform::Color32;
using platform::Failure;

// A tab's position here equals its enum number, and the store turns positions back into types by a
// cast, so the two orders have to change together.
constexpr std::array kTabOrder{StoreItemType::Tshirt, StoreItemType::Animation, StoreItemType::Character,
                               StoreItemType::Special};
// The characters the daily login bonus grants on the fifth day of its first two cycles.
constexpr std::array kDailyRewardIds{1017, 1018};

// Special items count in both helpers, because they bring a shirt and a model of their own.
bool HasShirt(StoreItemType type) { return type == StoreItemType::Tshirt || type == StoreItemType::Special; }
bool HasModel(StoreItemType type) { return type == StoreItemType::Character || type == StoreItemType::Special; }

// Names an item in error messages, for example: Tshirt item 3 (id 7, "Red"). The index is the
// place in the file's list, which helps when the id itself is the mistake.
std::string Entry(StoreItemType type, std::size_t index, const StoreItem& item) {
    return fmt::format("{} item {} (id {}{})", ToString(type), index, item.itemId,
                       item.name.empty() ? "" : ", \"" + item.name + "\"");
}

// Fields fetched with at are required and throw when absent; name, price and the two flags have
// defaults. A value of the wrong type throws too, and ReadTab adds the tab and index to the
// message.
StoreItem ReadItem(const json& entry, StoreItemType type) {
    StoreItem item;
    item.itemType = type;
    item.itemId = platform::JsonInt(entry.at("itemId"));
    item.name = entry.value("name", std::string());
    item.price = entry.contains("price") ? platform::JsonInt(entry.at("price")) : 0;
    item.defaultItem = entry.value("defaultItem", false);
    item.isDailyReward = entry.value("isDailyReward", false);
    if (HasShirt(type)) item.shirt = entry.at("tshirt").get<PatternTexture>();
    if (type == StoreItemType::Animation) item.animationClipId = platform::JsonInt(entry.at("animationClipId"));
    if (HasModel(type)) item.characterModelId = platform::JsonInt(entry.at("characterModelId"));
    return item;
}

// The rule one item breaks on its own, if any.
std::optional<std::string> ItemRule(const StoreItem& item) {
    if (item.price < 0) return "a price below 0";
    if (item.itemType == StoreItemType::Animation &&
        (item.animationClipId < 0 || item.animationClipId >= StoreCatalogue::DanceCount))
        return fmt::format("dance {} is not one of the {} dances", item.animationClipId, StoreCatalogue::DanceCount);
    if (HasModel(item.itemType) && item.characterModelId < 0) return "a character model below 0";
    if (item.isDailyReward && item.defaultItem) return "a daily reward cannot be a default item";
    // The store takes any special id from 1000 up as a skin being worn. The default therefore has
    // to stay below that number to mean no skin, and every other special item has to reach it to
    // be wearable.
    const bool special = item.itemType == StoreItemType::Special;
    if (special && !item.defaultItem && item.itemId < StoreCatalogue::FirstSpecialSkinId)
        return fmt::format("special items are numbered from {}", StoreCatalogue::FirstSpecialSkinId);
    if (special && item.defaultItem && item.itemId >= StoreCatalogue::FirstSpecialSkinId)
        return fmt::format("the default special item must be numbered below {}, or every new player would wear it",
                           StoreCatalogue::FirstSpecialSkinId);
    return std::nullopt;
}

// Reports the first broken rule, going through single items before the tab as a whole, so the
// later checks can count on distinct ids.
std::optional<std::string> TabRules(StoreItemType type, const std::vector<std::shared_ptr<StoreItem>>& items) {
    std::set<int> ids;
    int defaults = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const StoreItem& item = *items[i];
        if (auto broken = ItemRule(item)) return fmt::format("{}: {}", Entry(type, i, item), *broken);
        if (!ids.insert(item.itemId).second)
            return fmt::format("{}: the id is used twice in the tab", Entry(type, i, item));
        defaults += item.defaultItem ? 1 : 0;
    }
    if (defaults != 1) return fmt::format("the {} tab has {} default items instead of one", ToString(type), defaults);
    // For distinct ids, a smallest of 0 and a largest of size - 1 prove there are no gaps: 0, 1, 2
    // passes, while 0, 1, 3 fails because 3 is not 2. The check for one default comes first and
    // ensures the set is not empty, without which begin and rbegin could not be read.
    if (type == StoreItemType::Tshirt && (*ids.begin() != 0 || *ids.rbegin() != static_cast<int>(ids.size()) - 1))
        return "the Tshirt ids must run from 0 without gaps";
    if (type == StoreItemType::Special)
        for (int id : kDailyRewardIds)
            if (!ids.contains(id)) return fmt::format("the Special tab has no item {} for the daily bonus", id);
    return std::nullopt;
}

// Whatever is not plain counts as patterned: 24 shirts with 12 plain ones pass, but 24 with 16
// plain leave 8 patterned, one short of the 9 needed.
std::optional<std::string> ShirtKinds(const std::vector<std::shared_ptr<StoreItem>>& shirts) {
    const auto plain = std::count_if(shirts.begin(), shirts.end(), [](const auto& s) { return s->shirt.IsPlain(); });
    const auto patterned = static_cast<std::ptrdiff_t>(shirts.size()) - plain;
    if (plain < StoreCatalogue::MinShirtsOfEachKind || patterned < StoreCatalogue::MinShirtsOfEachKind)
        return fmt::format("the Tshirt tab has {} plain and {} patterned shirts; the opponents need {} of each", plain,
                           patterned, StoreCatalogue::MinShirtsOfEachKind);
    return std::nullopt;
}

platform::Result<std::vector<std::shared_ptr<StoreItem>>> ReadTab(const json& tab, StoreItemType type) {
    if (!tab.is_object() || tab.value("type", std::string()) != ToString(type))
        return Failure{fmt::format("tab {} must be the {} tab", static_cast<int>(type), ToString(type))};
    const json& entries = tab.at("items");
    std::vector<std::shared_ptr<StoreItem>> items;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Caught for each entry so that the message can carry its index; an error outside this
        // loop, such as missing items, is left to the handler in Read.
        try {
            items.push_back(std::make_shared<StoreItem>(ReadItem(entries.at(i), type)));
        } catch (const std::exception& error) {
            return Failure{fmt::format("{} item {}: {}", ToString(type), i, platform::JsonErrorText(error))};
        }
    }
    return items;
}

// Writes through the shared pointers, so everyone holding an item sees its texture. Dances and
// characters keep a null texture.
void MakeTextures(StoreCatalogue& catalogue) {
    for (auto& tab : catalogue.tabs)
        for (auto& item : tab)
            if (HasShirt(item->itemType))
                item->tshirtTexture = item->shirt.Create(fmt::format("{} {}", ToString(item->itemType), item->itemId));
}

// Id 0 becomes the tab's default, so each built-in tab needs exactly one item with that id.
std::shared_ptr<StoreItem> Item(StoreItemType type, int id, int price, std::string name) {
    auto item = std::make_shared<StoreItem>();
    item->itemType = type;
    item->itemId = id;
    item->price = price;
    item->defaultItem = id == 0;
    item->name = std::move(name);
    return item;
}

}  // namespace

platform::Result<StoreCatalogue> StoreCatalogue::Read(const json& root) {
    try {
        const json& tabs = root.at("tabs");
        if (!tabs.is_array() || tabs.size() != kTabOrder.size())
            return Failure{"\"tabs\" must list the Tshirt, Animation, Character and Special tabs in that order"};
        StoreCatalogue catalogue;
        for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
            auto tab = ReadTab(tabs.at(i), kTabOrder[i]);
            if (!tab) return Failure{tab.Error()};
            catalogue.tabs.push_back(std::move(*tab));
        }
        // The rules come before the textures, so no pictures are made for a catalogue that is
        // going to be refused.
        if (auto broken = RuleBroken(catalogue)) return Failure{*broken};
        MakeTextures(catalogue);
        return catalogue;
    } catch (const std::exception& error) {
        return Failure{platform::JsonErrorText(error)};
    }
}

std::optional<std::string> StoreCatalogue::RuleBroken(const StoreCatalogue& catalogue) {
    // The count is checked first because the loop below indexes the tabs by position.
    if (catalogue.tabs.size() != kTabOrder.size()) return "the store needs its four tabs";
    for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
        // Read gives every item its tab's type, but a catalogue put together elsewhere can be
        // passed in as well, so the types are checked here.
        for (const auto& item : catalogue.tabs[i])
            if (item->itemType != kTabOrder[i])
                return fmt::format("tab {} must hold only {} items", i, ToString(kTabOrder[i]));
        if (auto broken = TabRules(kTabOrder[i], catalogue.tabs[i])) return broken;
    }
    return ShirtKinds(catalogue.tabs.front());
}

platform::Result<StoreCatalogue> StoreCatalogue::Load(const std::filesystem::path& path) {
    // Every race reads the catalogue; it is parsed again only when its text changes.
    static platform::ParsedTextCache<StoreCatalogue> kept;
    platform::Result<std::string> text = platform::ReadTextFile(path);
    if (!text) return Failure{text.Error()};
    return kept.Get(path, std::move(*text), [&path](const std::string& read) -> platform::Result<StoreCatalogue> {
        platform::Result<json> root = platform::ParseJson(read);
        if (!root) return Failure{fmt::format("{}: {}", path.string(), root.Error())};
        platform::Result<StoreCatalogue> catalogue = Read(*root);
        if (!catalogue) return Failure{fmt::format("{}: {}", path.string(), catalogue.Error())};
        return catalogue;
    });
}

StoreCatalogue StoreCatalogue::LoadOrBuiltIn(const std::filesystem::path& path) {
    platform::Result<StoreCatalogue> loaded = Load(path);
    if (loaded) return std::move(*loaded);
    platform::Log::Error("the store catalogue is refused, the built-in one is used: {}", loaded.Error());
    return BuiltIn();
}

// Twelve plain shirts around the colour wheel, the same twelve with white stripes, the six dances, the four
// characters and the two daily-bonus specials beside the "no special" default.
StoreCatalogue StoreCatalogue::BuiltIn() {
    constexpr int kHues = 12;
    StoreCatalogue catalogue;
    catalogue.tabs.resize(kTabOrder.size());
    // Shirts i and i + 12 share a hue: number 3 is plain and number 15 is the same colour with
    // stripes. The ids run from 0 to 23 without a gap, and 12 of each kind exceed the minimum of
    // 9.
    for (int i = 0; i < 2 * kHues; ++i) {
        auto shirt = Item(StoreItemType::Tshirt, i, i == 0 ? 0 : 100, fmt::format("Shirt {}", i + 1));
        const float hue = static_cast<float>(i % kHues) / kHues;
        // Three cosines a third of a turn apart give the channels, each between 0.1 and 0.9. Hue 0
        // comes out at about 0.9, 0.3, 0.3.
        const platform::Color color(0.5f + 0.4f * std::cos(6.2832f * hue),
                                    0.5f + 0.4f * std::cos(6.2832f * (hue - 0.333f)),
                                    0.5f + 0.4f * std::cos(6.2832f * (hue - 0.667f)), 1);
        shirt->shirt =
            i < kHues ? PatternTexture{"solid", {color}, 1} : PatternTexture{"stripes", {color, platform::Color(1)}, 4};
        catalogue.tabs[0].push_back(shirt);
    }
    for (int i = 0; i < DanceCount; ++i) {
        auto dance = Item(StoreItemType::Animation, i, i == 0 ? 0 : 200, fmt::format("Dance {}", i + 1));
        dance->animationClipId = i;
        catalogue.tabs[1].push_back(dance);
    }
    for (int i = 0; i < 4; ++i) {
        auto character = Item(StoreItemType::Character, i, i == 0 ? 0 : 500, fmt::format("Character {}", i + 1));
        character->characterModelId = i;
        catalogue.tabs[2].push_back(character);
    }
    // Id 0 lies below the first special skin id, so having this item in use leaves the player's
    // own shirt and character showing.
    catalogue.tabs[3].push_back(Item(StoreItemType::Special, 0, 0, "Your racer"));
    for (int id : kDailyRewardIds) {
        auto special = Item(StoreItemType::Special, id, 0, fmt::format("Special {}", id));
        special->isDailyReward = true;
        special->shirt = PatternTexture{"checks", {Color32(250, 200, 40), Color32(40, 40, 40)}, 4};
        catalogue.tabs[3].push_back(special);
    }
    MakeTextures(catalogue);
    return catalogue;
}

}  // namespace hopline
