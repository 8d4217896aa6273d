/*
 * These tests cover the look of a course: which theme each race wears, which backdrop plane is
 * shown, where the direction arrows get their pictures, and how the theme file is read. The first
 * group works on a manager with stand-alone materials and empty planes, so results are read from
 * material colours and active flags without drawing anything. The second group loads the shipped
 * theme file, or edited copies of it in a temporary folder, and checks error messages and the
 * sharing of pictures between loads.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/data/TextFile.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "presentation/ArrowPicture.h"
#include "presentation/PatternTexture.h"
#include "presentation/ThemeLists.h"
#include "presentation/ThemeManager.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

using platform::Color;
using platform::Material;

std::filesystem::path ShippedThemes() { return std::filesystem::path(HOPLINE_SOURCE_DIR) / "data" / "themes.json"; }

// The red channel serves as a label: each theme gets its own shade, and GroundShade reads it back
// to tell which one was applied.
LevelNewTheme Ground(float shade) {
    LevelNewTheme theme;
    theme.groundColor = Color(shade, 0, 0, 1);
    return theme;
}

class ThemeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        themes = scene.CreateGameObject("Themes")->AddComponent<ThemeManager>();
        themes->newGroundMaterial = std::make_shared<Material>();
        themes->newBgMaterialGradient = std::make_shared<Material>(platform::ShaderKind::Gradient);
        // Goes over the addresses of the members, so the assignment fills the manager's own fields
        // and not copies of them.
        for (auto* plane : {&themes->bgPlaneTileTexture, &themes->bgPlaneOneColor, &themes->bgPlaneGradinet})
            *plane = scene.CreateGameObject("Plane");
    }
    float GroundShade() const { return themes->newGroundMaterial->color.r; }
    // Counts the visible planes, so that a test can demand exactly one without caring which.
    int PlanesShown() const {
        int shown = 0;
        for (auto* plane : {&themes->bgPlaneTileTexture, &themes->bgPlaneOneColor, &themes->bgPlaneGradinet})
            shown += plane->Get()->activeSelf() ? 1 : 0;
        return shown;
    }

    platform::Scene scene;
    ThemeManager* themes = nullptr;
};

TEST_F(ThemeManagerTest, EachRaceTakesTheNextThemeAndTheFourthOfThreeIsTheFirstAgain) {
    themes->newThemes = {Ground(0.1f), Ground(0.2f), Ground(0.3f)};
    std::vector<float> shades;
    // One race more than there are themes, so the last has to wrap round to the first shade.
    for (int race = 0; race < 4; ++race) {
        themes->ChangeNewTheme();
        shades.push_back(GroundShade());
    }
    EXPECT_EQ(shades, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f}));
}

TEST_F(ThemeManagerTest, ATournamentRaceWearsItsCupsThemeAndTheOrdinaryListStillMovesOn) {
    themes->newThemes = {Ground(0.1f), Ground(0.2f), Ground(0.3f)};
    themes->themesForTournament = {Ground(0.5f), Ground(0.6f), Ground(0.7f), Ground(0.8f)};
    themes->ChangeNewTheme();
    // The argument is a zero-based place in the tournament list, so 2 picks the third entry, 0.7.
    themes->ChangeNewTheme(2);
    EXPECT_FLOAT_EQ(GroundShade(), 0.7f);
    themes->ChangeNewTheme();
    // The third ordinary theme and not the second: the tournament race used up a turn of the
    // ordinary list without showing it.
    EXPECT_FLOAT_EQ(GroundShade(), 0.3f);
}

TEST_F(ThemeManagerTest, TheGradientBackdropTakesTheThemesTopAndBottom) {
    LevelNewTheme theme;
    theme.gradientTopColor = Color(0, 0, 1, 1);
    theme.gradientBottomColor = Color(1, 1, 0, 1);
    themes->newThemes = {theme};
    themes->ChangeNewTheme();
    const Material& gradient = *themes->newBgMaterialGradient;
    // The theme gives two colours for four bands. The band above the gradient repeats the top
    // colour and the one below it repeats the bottom colour.
    EXPECT_EQ(gradient.GetColor("_OverTopColor"), theme.gradientTopColor);
    EXPECT_EQ(gradient.GetColor("_GradientTopColor"), theme.gradientTopColor);
    EXPECT_EQ(gradient.GetColor("_GradientBottomColor"), theme.gradientBottomColor);
    EXPECT_EQ(gradient.GetColor("_BelowBottomColor"), theme.gradientBottomColor);
}

TEST_F(ThemeManagerTest, ABackgroundKindShowsExactlyOnePlaneAndAnUnknownKindDrawsOneOfTheThree) {
    for (int type : {0, 1, 2}) {
        themes->ChangeBackgroundType(type);
        EXPECT_EQ(PlanesShown(), 1);
        EXPECT_FALSE(themes->randomBG);
    }
    themes->ChangeBackgroundType(2);
    EXPECT_TRUE(themes->bgPlaneGradinet.Get()->activeSelf());
    int seen[3] = {0, 0, 0};
    // A fixed seed gives the same draws on every run, so the counts checked below cannot vary from
    // one run to the next.
    platform::Random::InitState(5);
    for (int i = 0; i < 300; ++i) {
        // One past the known kinds 0 to 2, so each call draws a plane at random.
        themes->ChangeBackgroundType(3);
        ASSERT_EQ(PlanesShown(), 1);
        seen[0] += themes->bgPlaneTileTexture.Get()->activeSelf() ? 1 : 0;
        seen[1] += themes->bgPlaneOneColor.Get()->activeSelf() ? 1 : 0;
        seen[2] += themes->bgPlaneGradinet.Get()->activeSelf() ? 1 : 0;
    }
    EXPECT_TRUE(themes->randomBG);
    // An even draw gives 300 / 3 = 100 for each plane with a spread of about 8, so 30 either way
    // is generous yet still catches a plane that is favoured or left out.
    for (int count : seen) EXPECT_NEAR(count, 100, 30);
}

// Opaque pixels of an arrow picture on each side of its middle: right minus left, and top minus bottom.
glm::ivec2 Lean(const platform::Texture& picture) {
    glm::ivec2 lean(0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels less than half opaque are skipped, so the soft edge of the arrow does not
            // count.
            if (picture.GetPixel(x, y).a < 0.5f) continue;
            lean.x += x < picture.width() / 2 ? -1 : 1;
            // Row 0 is the top of the picture, so the upper half counts as positive. An opaque
            // pixel at (0, 0) adds -1 to x and +1 to y.
            lean.y += y < picture.height() / 2 ? 1 : -1;
        }
    return lean;
}

TEST_F(ThemeManagerTest, TheCoursesArrowsTakeTheirPicturesFromTheThemesSetsPointingTheirWay) {
    themes->blueArrows = ArrowPicture::Set(Color(0, 0, 1, 1));
    // Nothing in the test sets this, so the manager must have registered itself as the source of
    // the arrows.
    ASSERT_NE(DirectionArrowManager::sprites.Get(), nullptr);
    // A reference into the manager's own set, which must not be used once the manager is destroyed
    // further down.
    const DirectionArrowManager::ArrowSet& set = DirectionArrowManager::sprites->blueArrows();
    ASSERT_EQ(set.size(), 8u);
    // The set is indexed by direction, with angles running counter-clockwise from the right: 0 is
    // right, 90 is up and 225 is down and left.
    const glm::ivec2 right = Lean(*set[static_cast<int>(ArrowDirection::cc0)]->texture);
    const glm::ivec2 up = Lean(*set[static_cast<int>(ArrowDirection::cc90)]->texture);
    const glm::ivec2 downLeft = Lean(*set[static_cast<int>(ArrowDirection::cc225)]->texture);
    EXPECT_GT(right.x, 50);
    EXPECT_GT(up.y, 50);
    EXPECT_LT(downLeft.x, -30);
    EXPECT_LT(downLeft.y, -30);
    scene.Destroy(themes->gameObject());
    // The destruction takes effect with the frame, after which the shared reference has to read as
    // null.
    scene.RunFrame(0.02f);
    EXPECT_EQ(DirectionArrowManager::sprites.Get(), nullptr);
}

TEST(ThemeListsTest, TheShippedThemesLoadWithAtLeastTwelveNewThemesAndOnePerCup) {
    platform::Result<ThemeLists> lists = ThemeLists::Load(ShippedThemes());
    ASSERT_TRUE(lists) << lists.Error();
    EXPECT_GE(lists->newThemes.size(), 12u);
    EXPECT_EQ(lists->themesForTournament.size(), 4u);
    EXPECT_FALSE(lists->themes.empty());
    // A theme without its picture would still have loaded, so the texture is checked for each one.
    for (const LevelNewTheme& theme : lists->newThemes) EXPECT_TRUE(theme.bgTexture);
}

TEST(ThemeListsTest, ABrokenThemeIsRefusedWithItsListAndPlaceNamed) {
    nlohmann::json root = nlohmann::json::parse(*platform::ReadTextFile(ShippedThemes()));
    // Only one value of an otherwise valid file is spoilt, in the fifth entry, so the error can
    // come from nowhere else and must name index 4.
    root["newThemes"][4]["groundColor"] = "grass";
    test::TempDirectory folder;
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(folder / "themes.json") << root.dump();
    platform::Result<ThemeLists> lists = ThemeLists::Load(folder / "themes.json");
    ASSERT_FALSE(lists);
    EXPECT_NE(lists.Error().find("newThemes[4]"), std::string::npos) << lists.Error();
    EXPECT_NE(lists.Error().find("grass"), std::string::npos) << lists.Error();
}

TEST(ThemeListsTest, ATiledBackdropRepeatsItsTileExactlyAcrossAndDown) {
    const PatternTexture dots{"dots", {platform::Color32(200, 228, 250), platform::Color32(30, 60, 90)}, 3};
    const auto tile = dots.Create("tile");
    const auto tiled = dots.CreateTiled("tiled", 3, 2);
    ASSERT_EQ(tiled->width(), tile->width() * 3);
    ASSERT_EQ(tiled->height(), tile->height() * 2);
    for (int y = 0; y < tiled->height(); ++y)
        for (int x = 0; x < tiled->width(); ++x)
            ASSERT_EQ(tiled->GetPixel(x, y), tile->GetPixel(x % tile->width(), y % tile->height())) << x << "," << y;
}

TEST(ThemeListsTest, AnUnchangedFileSharesItsPicturesAndAnEditedOneIsReadAfresh) {
    nlohmann::json root = nlohmann::json::parse(*platform::ReadTextFile(ShippedThemes()));
    test::TempDirectory folder;
    const auto path = folder / "themes.json";
    std::ofstream(path) << root.dump();
    platform::Result<ThemeLists> first = ThemeLists::LoadShared(path);
    platform::Result<ThemeLists> again = ThemeLists::LoadShared(path);
    ASSERT_TRUE(first && again);
    // Compares the pointers and not the pixels: both loads must hand out the very same texture.
    EXPECT_EQ(first->newThemes.front().bgTexture, again->newThemes.front().bgTexture);

    root["newThemes"][0]["groundColor"] = "#102030";
    std::ofstream(path) << root.dump();
    platform::Result<ThemeLists> edited = ThemeLists::LoadShared(path);
    ASSERT_TRUE(edited);
    // The hex pairs 10, 20 and 30 are 16, 32 and 48 in decimal.
    EXPECT_EQ(edited->newThemes.front().groundColor, platform::Color32(16, 32, 48));
    // The first lists are still held here, so the old texture is alive and a new one cannot take
    // over its address.
    EXPECT_NE(edited->newThemes.front().bgTexture, first->newThemes.front().bgTexture);

    root["newThemes"][0]["groundColor"] = "grass";
    std::ofstream(path) << root.dump();
    // A broken edit has to be reported as a failure, even though good lists were loaded from the
    // same path before.
    EXPECT_FALSE(ThemeLists::LoadShared(path));
}

}  // namespace
}  // namespace hopline
