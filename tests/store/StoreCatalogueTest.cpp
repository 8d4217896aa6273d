/*
 * Tests loading and rule checking of the store catalogue against the real store.json. One test
 * holds the shipped file to the contents it must offer, the next breaks one rule at a time in a
 * parsed copy and looks for the offending entry in the error text, and the last sends a broken
 * file through the fallback path. The edits address entries by position, so reordering store.json
 * changes what they hit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "StoreFixture.h"
#include "platform/data/TextFile.h"
#include "store/StoreCatalogue.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

using nlohmann::json;
using Type = StoreItemType;

// Parses a new copy on each call, so one case's edit cannot leak into the next.
json Shipped() { return json::parse(*platform::ReadTextFile(test::ShippedData() / "store.json")); }

// Returns a reference into root, so assigning through it edits the document in place. The index
// must exist: operator[] past the end of a mutable json array fills it with nulls instead of
// failing.
json& ItemOf(json& root, int tab, int index) { return root["tabs"][tab]["items"][index]; }

// The enum's numeric value serves as the tab index, which relies on the tabs being in enum order:
// Tshirt 0, Animation 1, Character 2, Special 3.
int Count(const StoreCatalogue& catalogue, Type type, const std::function<bool(const StoreItem&)>& test) {
    const auto& tab = catalogue.tabs[static_cast<std::size_t>(type)];
    return static_cast<int>(std::count_if(tab.begin(), tab.end(), [&](const auto& item) { return test(*item); }));
}

TEST(StoreCatalogueTest, TheShippedCatalogueHoldsTheShirtsDancesCharactersAndSpecialsThePlayerBuys) {
    platform::Result<StoreCatalogue> loaded = StoreCatalogue::Load(test::ShippedData() / "store.json");
    ASSERT_TRUE(loaded) << loaded.Error();
    const StoreCatalogue& catalogue = *loaded;
    auto any = [](const StoreItem&) { return true; };
    // Lower bounds let the catalogue grow; the exact counts below do not.
    EXPECT_GE(Count(catalogue, Type::Tshirt, any), 24);
    EXPECT_GE(Count(catalogue, Type::Tshirt, [](const StoreItem& i) { return i.shirt.IsPlain(); }), 9);
    EXPECT_GE(Count(catalogue, Type::Tshirt, [](const StoreItem& i) { return !i.shirt.IsPlain(); }), 9);
    // A set drops repeats, so this demands that clips 0 to 5 all appear and no other does, not
    // that each appears once.
    std::set<int> dances;
    for (const auto& dance : catalogue.tabs[1]) dances.insert(dance->animationClipId);
    EXPECT_EQ(dances, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Count(catalogue, Type::Character, any), 4);
    EXPECT_GE(Count(catalogue, Type::Special, [](const StoreItem& i) { return i.itemId >= 1000; }), 6);
    EXPECT_EQ(Count(catalogue, Type::Special, [](const StoreItem& i) { return i.isDailyReward; }), 2);
    // The tournament's plain-colour rivals wear shirts 15 to 19.
    for (const auto& shirt : catalogue.tabs[0])
        if (shirt->itemId >= 15 && shirt->itemId <= 19) {
            EXPECT_TRUE(shirt->shirt.IsPlain()) << shirt->itemId;
        }
    for (const auto& tab : catalogue.tabs)
        for (const auto& item : tab)
            if (item->itemType == Type::Tshirt || item->itemType == Type::Special) {
                EXPECT_TRUE(item->tshirtTexture);
            }
}

TEST(StoreCatalogueTest, ACatalogueBreakingARuleIsRefusedWithTheEntryNamed) {
    struct Case {
        const char* broken;
        std::function<void(json&)> edit;
        const char* named;
    };
    // The expected text gives the position and the id after the edit: setting 999 on entry 1 of
    // tab 3 must yield "Special item 1 (id 999".
    const Case cases[] = {
        {"an id twice in a tab", [](json& r) { ItemOf(r, 1, 2)["itemId"] = 1; }, "Animation item 2 (id 1"},
        {"two defaults", [](json& r) { ItemOf(r, 2, 3)["defaultItem"] = true; }, "Character tab has 2 default"},
        {"no default", [](json& r) { ItemOf(r, 2, 0).erase("defaultItem"); }, "Character tab has 0 default"},
        {"a special below 1000", [](json& r) { ItemOf(r, 3, 1)["itemId"] = 999; }, "Special item 1 (id 999"},
        {"no daily character", [](json& r) { ItemOf(r, 3, 6)["itemId"] = 1020; }, "no item 1017"},
        {"a gap in the shirt ids", [](json& r) { ItemOf(r, 0, 27)["itemId"] = 40; }, "Tshirt ids"},
        {"a seventh dance", [](json& r) { ItemOf(r, 1, 5)["animationClipId"] = 6; }, "Animation item 5 (id 5"},
        {"a bad colour", [](json& r) { ItemOf(r, 0, 3)["tshirt"]["colors"][0] = "blue"; }, "Tshirt item 3"},
        {"an unknown pattern", [](json& r) { ItemOf(r, 0, 6)["tshirt"]["pattern"] = "plaid"; }, "Tshirt item 6"},
        {"a negative price", [](json& r) { ItemOf(r, 0, 2)["price"] = -5; }, "Tshirt item 2 (id 2"},
        {"a missing id", [](json& r) { ItemOf(r, 2, 1).erase("itemId"); }, "Character item 1"},
        {"tabs out of order", [](json& r) { std::swap(r["tabs"][1], r["tabs"][2]); }, "tab 1 must be the Animation"},
        {"too few patterns",
         [](json& r) {
             // Replacing the whole "tshirt" object also removes its pattern, so each shirt becomes
             // plain and the patterned count falls to 0.
             for (auto& shirt : r["tabs"][0]["items"]) shirt["tshirt"] = json{{"colors", {"#123456"}}};
         },
         "plain and 0 patterned"},
    };
    for (const Case& c : cases) {
        json root = Shipped();
        c.edit(root);
        platform::Result<StoreCatalogue> read = StoreCatalogue::Read(root);
        // Must be an ASSERT, since the next line asks for an error that exists only when reading
        // failed.
        ASSERT_FALSE(read) << c.broken;
        EXPECT_NE(read.Error().find(c.named), std::string::npos) << c.broken << ": " << read.Error();
    }
}

TEST(StoreCatalogueTest, ARefusedFileIsReportedAndTheBuiltInCatalogueKeepsEveryRule) {
    test::TempDirectory folder;
    json root = Shipped();
    ItemOf(root, 3, 2)["itemId"] = 1000;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(folder / "store.json") << root.dump();
    test::LogCapture log;
    const StoreCatalogue catalogue = StoreCatalogue::LoadOrBuiltIn(folder / "store.json");
    // One single log line must hold all three pieces: the file, the entry and the fallback.
    EXPECT_EQ(log.Count({"store.json", "Special item 2 (id 1000", "built-in"}), 1);
    EXPECT_EQ(StoreCatalogue::RuleBroken(catalogue), std::nullopt);
}

}  // namespace
}  // namespace hopline
