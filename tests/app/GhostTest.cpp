/*
 * Records a bot's race, then runs a race of another seed twice, without and with a ghost, and
 * compares the two reports. A temporary folder carries the recorded run from the recorder's store
 * to the ghost's, so the recording race has to come first. A callback after each frame watches
 * whether the ghost runs and moves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GhostRacer.h"
#include "app/RaceReport.h"
#include "app/ReplayRecorder.h"
#include "app/StarterRace.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

namespace fs = std::filesystem;

const fs::path kCourses = fs::path(HOPLINE_SOURCE_DIR) / "data" / "courses";

// The report without its wall-clock seconds, the one part of it that is no part of the race.
std::string ReportOf(RaceResult result) {
    result.wallSeconds = 0;
    return RaceReport::Json(result);
}

TEST(GhostTest, TheBestRunRunsAlongAsAGhostAndTheRaceIsTheSameWithItOrWithout) {
    test::TempDirectory folder;
    RaceRequest request;
    request.mode = GameMode::fixedLap;
    request.map = 2;
    request.racers = 4;
    request.aiLevel = 50;
    request.seed = 21;
    request.playerBot = true;
    const RaceResult first = test::RunStarterRace(request, test::StarterScene(), [&](platform::Scene& scene) {
        auto* recorder = scene.CreateGameObject("Replay Recorder")->AddComponent<ReplayRecorder>();
        recorder->courseFolder = kCourses;
        recorder->store.emplace(folder.Path());
    });
    // Runs are looked up by course file name. Map indices count from zero, so map 2 is the third
    // course.
    ASSERT_TRUE(ReplayStore(folder.Path()).Best("03_sky_works.json")) << "the bot's finished run is the best";

    request.seed = 22;
    GhostRacer* ghost = nullptr;
    bool ran = false;
    int moves = 0;
    glm::vec3 last(0);
    // Both later races use this callback. In the one without a ghost the pointer is still null and
    // it returns at once; the setup of the second race fills the pointer in through the captured
    // reference.
    request.afterFrame = [&] {
        if (!ghost || !ghost->IsRunning()) return true;
        ran = true;
        const platform::GameObject* figure = ghost->scene()->Find("Ghost");
        // Only a visible figure in a new place counts as a move, so a ghost that stands still or
        // stays hidden cannot reach the hundred moves asked for below.
        if (figure && figure->activeSelf() && figure->transform()->position() != last) {
            ++moves;
            last = figure->transform()->position();
        }
        return true;
    };
    const RaceResult without = test::RunStarterRace(request);
    const RaceResult with = test::RunStarterRace(request, test::StarterScene(), [&](platform::Scene& scene) {
        // The race without the ghost has already run by now, so this setting cannot reach it.
        platform::PlayerPrefs::SetInt(GhostRacer::SettingKey, 1);
        ghost = scene.CreateGameObject("Ghost Racer")->AddComponent<GhostRacer>();
        ghost->courseFolder = kCourses;
        ghost->store.emplace(folder.Path());
    });
    EXPECT_TRUE(ran) << "the setting puts the ghost in an ordinary race";
    EXPECT_GT(moves, 100) << "the ghost runs along its path";
    EXPECT_EQ(ReportOf(with), ReportOf(without));
    EXPECT_NE(first.traceHash, without.traceHash) << "a race of another seed: the ghost is no copy of this race";
}

}  // namespace
}  // namespace hopline
