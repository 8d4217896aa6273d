#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Result.h"
#include "store/StoreItem.h"

namespace hopline {

// Everything the store sells, tab by tab in the order Tshirt, Animation, Character, Special. A catalogue obeys
// the rules the store and its neighbours rely on: ids unique within a tab, exactly one default item per tab,
// special skins from id 1000 with the two daily-bonus characters among them, shirt ids running 0 up (the
// tournament draws rivals' shirts from that range), and enough plain and patterned shirts to dress a full field
// of opponents without two alike.
struct StoreCatalogue {
    static constexpr int FirstSpecialSkinId = 1000;
    static constexpr int DanceCount = 6;
    // Plain and patterned shirts each: the opponents of the largest field and the player's own, and one more.
    static constexpr int MinShirtsOfEachKind = 9;

    std::vector<std::vector<std::shared_ptr<StoreItem>>> tabs;

    // An error names the file and the entry that breaks a rule.
    static platform::Result<StoreCatalogue> Load(const std::filesystem::path& path);
    static platform::Result<StoreCatalogue> Read(const nlohmann::json& root);
    // The first rule the catalogue breaks, naming the entry; none for a sound catalogue.
    static std::optional<std::string> RuleBroken(const StoreCatalogue& catalogue);
    // A small catalogue that keeps every rule, for a game whose catalogue file is refused.
    static StoreCatalogue BuiltIn();
    // The file's catalogue, or the built-in one with the refusal in the log.
    static StoreCatalogue LoadOrBuiltIn(const std::filesystem::path& path);
};

}  // namespace hopline
