/*
 * Covers how opponents are dressed and named. The shirt tests build a roster on top of the shared
 * store fixture and check that a field has no repeated shirts, how often special looks turn up,
 * and what happens when shirts run out or an index is unknown. The nickname tests load the shipped
 * lists, measure how often each language's extra names are drawn, and feed in a damaged file.
 * Random draws are seeded where shares are measured, so a result repeats from run to run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "StoreFixture.h"
#include "localisation/MultiLanguageControl.h"
#include "platform/data/TextFile.h"
#include "platform/render/Material.h"
#include "platform/scene/Random.h"
#include "progression/PlayerPrefKeys.h"
#include "progression/SeasonManager.h"
#include "store/AiSkinManager.h"
#include "store/NicknameContainer.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;
using Textures = std::vector<std::shared_ptr<platform::Texture>>;

constexpr int kOpponents = 7;

class OpponentRosterTest : public test::StoreFixture {
protected:
    // The base set-up comes first because it provides the scene and the catalogue used here. The
    // roster dresses as many opponents as it has materials, so seven are added.
    void SetUp() override {
        StoreFixture::SetUp();
        skins = scene->CreateGameObject("Roster")->AddComponent<AiSkinManager>();
        skins->SetShirts(Catalogue());
        for (int i = 0; i < kOpponents; ++i)
            skins->aiMaterials.push_back(std::make_shared<platform::Material>(platform::ShaderKind::Lit));
    }

    AiSkinManager* skins = nullptr;
};

// Many searches under one season: how often an opponent wears a pattern or a special character, and that no
// field ever shares a shirt or wears the player's.
TEST_F(OpponentRosterTest, TheSeasonSetsHowOftenOpponentsWearPatternsAndSpecialCharacters) {
    // The bands leave room for chance around the rule. For p = 10 it gives 11 / 101, about 0.109,
    // inside 0.07 to 0.15; for p = 25 it gives 26 / 101, about 0.257, inside 0.21 to 0.31.
    struct Case {
        int season;
        int playersShirt;
        double low, high;  // share of patterns and of special characters; the rule gives (p + 1) / 101
    };
    const Case cases[] = {
        {1, 0, 0.0, 0.03}, {2, 8, 0.0, 0.03}, {3, 3, 0.07, 0.15}, {6, 8, 0.21, 0.31}, {9, 21, 0.21, 0.31}};
    constexpr int kSearches = 300;
    for (const Case& c : cases) {
        // Each row gets its own fixed seed, so its outcome does not depend on the rows before it.
        platform::Random::InitState(static_cast<std::uint64_t>(c.season));
        SeasonManager::SetCurrentSeason(c.season);
        // The player's shirt is put on through the store, because the roster must avoid whatever
        // is in use there.
        store->UseItem(Item(StoreItemType::Tshirt, c.playersShirt));
        const auto players = store->TshirtInUse();
        int patterns = 0;
        int specials = 0;
        for (int search = 0; search < kSearches; ++search) {
            skins->GenerateRandomSkins();
            // Textures are compared by pointer. Seven opponents with seven different shirts fill
            // the set to exactly seven; a shared shirt would leave it smaller.
            std::set<std::shared_ptr<platform::Texture>> worn;
            for (const auto& material : skins->aiMaterials) {
                ASSERT_NE(material->mainTexture, nullptr);
                ASSERT_NE(material->mainTexture, players) << "season " << c.season;
                worn.insert(material->mainTexture);
                patterns += AiSkinManager::CheckItemInList(skins->skins, material->mainTexture) ? 1 : 0;
                const int character = skins->GetCharacterId();
                ASSERT_GE(character, 0);
                ASSERT_LT(character, AiSkinManager::MAXCHARACTERCOUNT);
                // Character 0 is the ordinary one, so any other number counts as special.
                specials += character != 0 ? 1 : 0;
            }
            ASSERT_EQ(worn.size(), static_cast<std::size_t>(kOpponents)) << "season " << c.season;
        }
        // 300 searches of 7 opponents make 2100 draws, and the shares are taken over all of them.
        const double draws = kSearches * kOpponents;
        EXPECT_GE(patterns / draws, c.low) << "season " << c.season;
        EXPECT_LE(patterns / draws, c.high) << "season " << c.season;
        EXPECT_GE(specials / draws, c.low) << "season " << c.season;
        EXPECT_LE(specials / draws, c.high) << "season " << c.season;
    }
}

// Leaves at most four shirts for seven opponents, so avoiding repeats is impossible. The search
// for a free shirt has to give up, log it and still dress everyone, instead of looping forever.
TEST_F(OpponentRosterTest, DressingEndsEvenWhenThereAreTooFewShirtsForTheField) {
    skins->skins.resize(2);
    skins->colors.resize(2);
    test::LogCapture log;
    skins->GenerateRandomSkins();
    for (const auto& material : skins->aiMaterials) EXPECT_NE(material->mainTexture, nullptr);
    EXPECT_GE(log.Count({"every shirt is taken"}), 1);
}

TEST_F(OpponentRosterTest, TheTournamentRivalWearsItsOwnShirt) {
    skins->SetAi1ForTournament(12);
    EXPECT_EQ(skins->aiMaterials.front()->mainTexture, Item(StoreItemType::Tshirt, 12).tshirtTexture);
    test::LogCapture log;
    // No shirt has this number. The first opponent keeps the shirt it already wears, and the log
    // names the bad number once.
    skins->SetAi1ForTournament(400);
    EXPECT_EQ(skins->aiMaterials.front()->mainTexture, Item(StoreItemType::Tshirt, 12).tshirtTexture);
    EXPECT_EQ(log.Count({"400"}), 1);
}

TEST_F(OpponentRosterTest, AMarkerTakesTheColourOfTheShirtAndRedForAnUnknownTexture) {
    const StoreItem& shirt = Item(StoreItemType::Tshirt, 1);
    EXPECT_EQ(skins->GetColorOfTexture(shirt.tshirtTexture), shirt.shirt.MainColor());
    // A null texture matches no shirt and gets opaque red, so a marker always has a colour.
    EXPECT_EQ(skins->GetColorOfTexture(nullptr), platform::Color(1, 0, 0, 1));
}

class NicknameTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        names.Load(test::ShippedData() / "nicknames.json");
    }
    // The language is shared static state, so it is put back to English for the tests that follow.
    void TearDown() override {
        MultiLanguageControl::SetCurrentLanguage(Languages::EN);
        PlayerPrefs::Use(nullptr);
    }
    NicknameContainer names;
};

TEST_F(NicknameTest, TheShippedListsHaveTheirSizesAndAFieldOfFiveNeverRepeats) {
    EXPECT_EQ(names.names.size(), NicknameContainer::CommonCount);
    EXPECT_EQ(names.namesForChinese.size(), NicknameContainer::ChineseCount);
    EXPECT_EQ(names.namesForJapanese.size(), NicknameContainer::JapaneseCount);
    EXPECT_EQ(names.namesForKorean.size(), NicknameContainer::KoreanCount);
    EXPECT_EQ(names.namesForRussian.size(), NicknameContainer::RussianCount);
    // Many seeds are tried because a repeat within five names would show up only now and then.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::Random::InitState(seed);
        // Starts a new field. Names drawn for the previous seed must not restrict this one.
        names.ClearIndexes();
        std::set<std::string> field;
        for (int i = 0; i < 5; ++i) field.insert(names.GetRandomName());
        EXPECT_EQ(field.size(), 5u) << "seed " << seed;
    }
}

// The extra list of a language is reached only in that language.
TEST_F(NicknameTest, TheExtraNamesBelongToTheirLanguage) {
    struct Case {
        Languages language;
        const std::vector<std::string>* extra;
    };
    // English and German have no extra list, so for them any name outside the common list is a
    // failure.
    const Case cases[] = {{Languages::EN, nullptr},
                          {Languages::DE, nullptr},
                          {Languages::KO, &names.namesForKorean},
                          {Languages::JA, &names.namesForJapanese},
                          {Languages::ZH, &names.namesForChinese},
                          {Languages::RU, &names.namesForRussian}};
    const std::set<std::string> common(names.names.begin(), names.names.end());
    for (const Case& c : cases) {
        MultiLanguageControl::SetCurrentLanguage(c.language);
        platform::Random::InitState(11);
        int extra = 0;
        constexpr int kDraws = 3000;
        for (int i = 0; i < kDraws; ++i) {
            // Forgetting the earlier draw keeps the 3000 draws independent, which the expected
            // share below relies on.
            names.ClearIndexes();
            const std::string name = names.GetRandomName();
            // A name found in both lists would count as common, so just the names unique to the
            // extra list are measured.
            if (common.contains(name)) continue;
            ASSERT_TRUE(c.extra) << name << " drawn in " << LanguageCode(c.language);
            ASSERT_NE(std::find(c.extra->begin(), c.extra->end(), name), c.extra->end());
            ++extra;
        }
        if (!c.extra) continue;
        // One draw is made over both lists together, so the extra share is its size over the sum.
        // With 3000 draws the standard deviation is at most about 0.009, so 0.03 allows more than
        // three of them.
        const double expected = static_cast<double>(c.extra->size()) / (c.extra->size() + names.names.size());
        EXPECT_NEAR(static_cast<double>(extra) / kDraws, expected, 0.03) << LanguageCode(c.language);
    }
}

TEST_F(NicknameTest, AListOfTheWrongSizeIsRefusedAndTheOthersStand) {
    nlohmann::json root = nlohmann::json::parse(*platform::ReadTextFile(test::ShippedData() / "nicknames.json"));
    // Two different faults: the Korean list becomes one name short, while the common list keeps
    // its length but holds the same name twice.
    root["namesForKorean"].erase(0);
    root["names"][3] = root["names"][4];
    test::TempDirectory folder;
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(folder / "nicknames.json") << root.dump();
    test::LogCapture log;
    NicknameContainer loaded;
    loaded.Load(folder / "nicknames.json");
    EXPECT_EQ(log.Count({"namesForKorean", "117 names instead of 118"}), 1);
    EXPECT_EQ(log.Count({"\"names\"", "repeated"}), 1);
    // The refused lists end differently: the Korean one stays empty, but the common one is filled
    // to its full size, because every language draws from it.
    EXPECT_TRUE(loaded.namesForKorean.empty());
    EXPECT_EQ(loaded.names.size(), NicknameContainer::CommonCount) << "numbered names stand in";
    EXPECT_EQ(loaded.namesForRussian.size(), NicknameContainer::RussianCount);
    MultiLanguageControl::SetCurrentLanguage(Languages::KO);
    // Korean is selected although its extra list is empty, so drawing must manage with the common
    // names alone.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(loaded.GetRandomName().empty());
}

}  // namespace
}  // namespace hopline
