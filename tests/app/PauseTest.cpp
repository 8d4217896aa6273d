#include <gtest/gtest.h>

#include "app/RaceReport.h"
#include "app/RaceTrace.h"
#include "app/StarterRace.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "ui/PauseMenu.h"

namespace hopline {
namespace {

using platform::Time;

// Taps from a script, or from the player bot when there are none.
RaceRequest TappedRace(int map, GameMode mode, bool bot = false) {
    RaceRequest request;
    request.playerBot = bot;
    request.mode = mode;
    request.map = map;
    request.racers = 4;
    request.aiLevel = 40;
    request.seed = 11;
    if (!bot) request.taps = {30, 95, 160, 161, 400, 700, 1300};
    return request;
}

// What the clocks did while the race stood paused.
struct PausedRace {
    RaceResult result;
    bool timeStood = true;
    bool stepsStood = true;
};

// The race, paused on frame `at` after the go signal for `frames` frames, then resumed.
PausedRace RunPaused(RaceRequest request, int at, int frames) {
    PausedRace paused;
    platform::Scene* scene = nullptr;
    PauseMenu* pause = nullptr;
    int racing = 0;
    float timeAtPause = 0;
    std::int64_t stepsAtPause = 0;
    request.afterFrame = [&] {
        if (!pause->IsRacing() && !pause->IsPaused()) return true;
        const RaceTrace& trace = *scene->GetSystem<RaceTrace>();
        ++racing;
        if (racing == at) {
            pause->Pause();
            timeAtPause = Time::time();
            stepsAtPause = trace.Steps();
        } else if (racing > at && racing <= at + frames) {
            paused.timeStood = paused.timeStood && Time::time() == timeAtPause;
            paused.stepsStood = paused.stepsStood && trace.Steps() == stepsAtPause;
            if (racing == at + frames) pause->Resume();
        }
        return true;
    };
    paused.result = test::RunStarterRace(request, test::StarterScene(), [&](platform::Scene& built) {
        scene = &built;
        pause = built.CreateGameObject("Pause")->AddComponent<PauseMenu>();
    });
    return paused;
}

TEST(PauseTest, APausedRaceStandsStillAndResumesIntoTheSameRaceAsAnUnpausedOne) {
    // A scripted player who stalls leaves the computer racers to end a battle royale; the bot ends fixed laps
    // itself, so no race runs into the runner's time limit (which counts paused frames too).
    const struct {
        int map;
        GameMode mode;
        bool bot;
        int at;
        int frames;
    } cases[] = {
        {0, GameMode::battleRoyale, false, 100, 90},  // between two taps
        {0, GameMode::battleRoyale, false, 160, 30},  // on the frame of a double tap
        {1, GameMode::battleRoyale, false, 400, 600},
        {2, GameMode::battleRoyale, false, 1, 10},  // right after the go signal
        {0, GameMode::fixedLap, true, 900, 45},
        {1, GameMode::fixedLap, true, 2000, 120},
        {2, GameMode::fixedLap, true, 3000, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map) + ", paused at " + std::to_string(c.at));
        const RaceResult unpaused = test::RunStarterRace(TappedRace(c.map, c.mode, c.bot));
        const PausedRace paused = RunPaused(TappedRace(c.map, c.mode, c.bot), c.at, c.frames);
        ASSERT_FALSE(unpaused.timedOut);
        EXPECT_TRUE(paused.timeStood) << "game time moved while paused";
        EXPECT_TRUE(paused.stepsStood) << "a fixed step ran while paused";
        EXPECT_EQ(RaceReport::TraceHash(paused.result), RaceReport::TraceHash(unpaused))
            << RaceReport::Text(paused.result, 1) << RaceReport::Text(unpaused, 1);
        EXPECT_EQ(paused.result.frames, unpaused.frames + c.frames);
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

}  // namespace
}  // namespace hopline
