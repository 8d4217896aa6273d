/*
 * Runs the same race with different looks and requires the same result. For each course and mode a
 * plain race gives the expected report, and each LooksChange then repeats that race with one thing
 * altered. Computed turns a result into text, so every value in the report is compared at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/RaceReport.h"
#include "app/StarterRace.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Display.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

constexpr int kStarterCourses = 3;

// What a race computes, without the time the machine took.
std::string Computed(RaceResult race) {
    // The race was passed by value, so clearing the measured time does not touch the caller's
    // result.
    race.wallSeconds = 0;
    return RaceReport::Json(race);
}

// A look of the race changed, and nothing else.
struct LooksChange {
    const char* name;
    bool particles = true;
    bool drawnFigures = false;
    // Left empty by changes that need nothing done to the built scene.
    std::function<void(platform::Scene&)> afterBuild;
};

void SetDustRate(platform::Scene& scene, float rate) {
    // The scene may hold other particle systems; only those on objects named StepFx get the new
    // rate.
    for (platform::ParticleSystem* fx : scene.FindObjectsOfType<platform::ParticleSystem>(true))
        if (fx->gameObject()->name() == "StepFx") fx->rate = rate;
}

// A race on the computer racers' choices and the player bot's taps: only the simulation may decide it.
class RaceLooksTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::OpenInMemory(); }

    static RaceRequest Race(int map, GameMode mode) {
        RaceRequest request;
        request.mode = mode;
        request.map = map;
        request.racers = 5;
        // The courses get seeds 7, 8 and 9.
        request.seed = 7 + static_cast<std::uint64_t>(map);
        request.playerBot = true;
        return request;
    }
};

TEST_F(RaceLooksTest, AnEffectAFigureOrARendererChangesNothingARaceComputes) {
    // The renderer is handed a reference to this display, so it is created once here and outlives
    // every race below.
    std::unique_ptr<platform::Display> display =
        platform::Display::Create({.kind = platform::DisplayKind::Headless, .width = 64, .height = 64}).display;
    ASSERT_TRUE(display);
    const LooksChange changes[] = {
        {.name = "particles off", .particles = false},
        {.name = "dust at 15 a second", .afterBuild = [](platform::Scene& scene) { SetDustRate(scene, 15); }},
        {.name = "dust at 40 a second", .afterBuild = [](platform::Scene& scene) { SetDustRate(scene, 40); }},
        {.name = "drawn figures", .drawnFigures = true},
        {.name = "drawn figures and a renderer",
         .drawnFigures = true,
         .afterBuild = [&display](platform::Scene& scene) { scene.AddSystem<platform::Renderer>(scene, *display); }},
    };
    for (int map = 0; map < kStarterCourses; ++map) {
        for (GameMode mode : {GameMode::fixedLap, GameMode::battleRoyale}) {
            const RaceRequest plain = Race(map, mode);
            // Three courses in two modes make six expected reports. Five changes to each add 30
            // races, 36 in all.
            const std::string expected = Computed(test::RunStarterRace(plain));
            for (const LooksChange& change : changes) {
                SCOPED_TRACE(std::string(change.name) + ", map " + std::to_string(map));
                // Starting from a copy of the plain request keeps one change from carrying over
                // into the next.
                RaceRequest request = plain;
                request.particles = change.particles;
                EXPECT_EQ(
                    Computed(test::RunStarterRace(request, test::StarterScene(change.drawnFigures), change.afterBuild)),
                    expected);
            }
        }
    }
}

}  // namespace
}  // namespace hopline
