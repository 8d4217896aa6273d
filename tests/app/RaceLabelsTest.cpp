/*
 * Checks where the racers' names are drawn on a screen of 540 by 960 pixels. SetUp builds the race
 * scene with a pack of eight and adds a RaceStarter; a test then runs some seconds of frames and
 * asks Names for the placed labels. Names works from the main camera as it stands at that moment,
 * so a test can move the camera and ask again without running another frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/RaceScene.h"
#include "app/RaceStarter.h"
#include "movement/Controller.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/LabelStack.h"
#include "platform/render/WorldText.h"
#include "platform/render/WorldTextPlacement.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

// Both the scene and the starter are given this count, and the tests expect as many names.
constexpr int kPack = 8;

class RaceLabelsTest : public ::testing::Test {
protected:
    // The player's values, the remote configuration, the random numbers and the screen size are
    // reached through static calls, not through the scene. They are set before the scene is built
    // so that the layout does not depend on an earlier test.
    void SetUp() override {
        platform::PlayerPrefs::OpenInMemory();
        RemoteConfigController::RestoreBuiltInValues();
        platform::Random::InitState(1);
        platform::Input::SetScreenSize(540, 960);
        scene = std::make_unique<platform::Scene>();
        RaceSceneSettings settings;
        settings.dataFolder = std::filesystem::path(HOPLINE_SOURCE_DIR) / "data";
        settings.racerCount = kPack;
        settings.drawnFigures = true;
        race = BuildRaceScene(*scene, settings);
        auto* starter = scene->CreateGameObject("Race Starter")->AddComponent<RaceStarter>();
        starter->mapIndex = 0;
        starter->mode = GameMode::fixedLap;
        starter->racerCount = kPack;
    }
    // The scene goes first, while the player's values are still there for anything that uses them
    // as it is destroyed. The racer pointers in race must not be used after this.
    void TearDown() override {
        scene.reset();
        platform::PlayerPrefs::Use(nullptr);
    }

    // Keeps the labels marked keepClear and leaves out other text in the world. Without a main
    // camera the list is empty, which is why the tests check its size before they read from it.
    std::vector<platform::PlacedWorldText> Names() const {
        std::vector<platform::PlacedWorldText> names;
        const platform::Camera* camera = platform::Camera::main();
        if (!camera) return names;
        for (platform::PlacedWorldText& placed : platform::WorldTextPlacement::Place(*scene, *camera, {540, 960}))
            if (placed.label->keepClear) names.push_back(std::move(placed));
        return names;
    }

    std::unique_ptr<platform::Scene> scene;
    RaceScene race;
};

// The box is stored without its lift, so overlap has to be judged after adding it. Both corners
// move by the same amount: a box from y 100 to 120 with a lift of 25 becomes 125 to 145.
platform::Rect Lifted(const platform::PlacedWorldText& placed) {
    return {placed.box.min + glm::vec2(0, placed.lift), placed.box.max + glm::vec2(0, placed.lift)};
}

// A pack of eight waiting at the start stands in one spot: every name is shown, none covers another.
TEST_F(RaceLabelsTest, APackAtTheStartShowsEveryNameApart) {
    scene->RunFrames(60 * 3, 1.0f / 60);
    const std::vector<platform::PlacedWorldText> names = Names();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kPack));
    for (std::size_t a = 0; a < names.size(); ++a) {
        // A box without width could not cover anything, so the overlap check alone would pass for
        // a name that is not visible.
        EXPECT_GT(names[a].box.width(), 0) << names[a].label->text;
        // Starting after a compares a pair once and never a name with itself: eight names make 28
        // pairs.
        for (std::size_t b = a + 1; b < names.size(); ++b)
            EXPECT_FALSE(platform::LabelStack::Overlap(Lifted(names[a]), Lifted(names[b])))
                << names[a].label->text << " covers " << names[b].label->text;
    }
}

// A pack at the screen's left edge, where the camera's look-ahead puts those behind: every name is read whole.
TEST_F(RaceLabelsTest, NamesAtTheScreensEdgeStayInsideIt) {
    scene->RunFrames(60 * 3, 1.0f / 60);
    platform::Camera* camera = platform::Camera::main();
    ASSERT_TRUE(camera);
    const std::vector<platform::PlacedWorldText> before = Names();
    ASSERT_FALSE(before.empty());
    const platform::PlacedWorldText& first = before.front();
    // The middle of the name in pixels, divided by the pixels per unit, is its distance from the
    // left edge in world units. A middle at 270 with 54 pixels per unit gives 5. Moving the camera
    // that far to the right would leave the name half outside the screen.
    const float toEdge = (first.box.min.x + first.box.max.x) / 2 / first.pixelsPerUnit;
    camera->transform()->SetPosition(camera->transform()->position() + camera->transform()->right() * toEdge);
    const std::vector<platform::PlacedWorldText> names = Names();
    // A name may be moved to fit, but not dropped.
    ASSERT_EQ(names.size(), before.size());
    for (std::size_t a = 0; a < names.size(); ++a) {
        EXPECT_GE(names[a].box.min.x, 0) << names[a].label->text;
        EXPECT_LE(names[a].box.max.x, 540) << names[a].label->text;
        for (std::size_t b = a + 1; b < names.size(); ++b)
            EXPECT_FALSE(platform::LabelStack::Overlap(Lifted(names[a]), Lifted(names[b])))
                << names[a].label->text << " covers " << names[b].label->text;
    }
}

// The name leaves with its racer: an eliminated racer's model is hidden, and so is its name.
TEST_F(RaceLabelsTest, AnEliminatedRacersNameGoesWithItsModel) {
    scene->RunFrames(60 * 5, 1.0f / 60);
    Controller* out = race.racers.back();
    out->Die();
    // The frames after Die give the scene time to hide the model and its name.
    scene->RunFrames(2, 1.0f / 60);
    EXPECT_FALSE(out->nameField->enabled());
    EXPECT_EQ(Names().size(), static_cast<std::size_t>(kPack - 1));
}

// Seen from close by, as in the finish close-up, a name stays a line of text instead of filling the screen.
TEST_F(RaceLabelsTest, ANameSeenFromCloseByKeepsToAReadableLine) {
    scene->RunFrames(60 * 3, 1.0f / 60);
    platform::Camera* camera = platform::Camera::main();
    ASSERT_TRUE(camera);
    const std::vector<platform::PlacedWorldText> far = Names();
    ASSERT_FALSE(far.empty());
    const float farHeight = far.front().box.height();
    const glm::vec3 name = race.racers.front()->nameField->transform()->position();
    // Stepping back along the view direction leaves the camera two units from the name and looking
    // straight at it.
    camera->transform()->SetPosition(name - camera->transform()->forward() * 2.0f);
    const std::vector<platform::PlacedWorldText> near = Names();
    ASSERT_FALSE(near.empty());
    // The limit is a twentieth of the screen's height, which is 48 pixels.
    for (const platform::PlacedWorldText& placed : near)
        EXPECT_LE(placed.box.height(), 960 * 0.05f) << placed.label->text;
    EXPECT_GT(near.front().box.height(), farHeight * 0.5f) << "close by, a name is not drawn smaller than far away";
}

}  // namespace
}  // namespace hopline
